#pragma once

#include <cstdint>
#include <string>

#include "game/GamePlatform.h"

namespace pellora::game::testing {

class FakePlatform final : public GamePlatform {
  public:
    explicit FakePlatform(std::string programFile, std::uint64_t seed = 1234)
        : programFile_(std::move(programFile)), seed_(seed) {}

    std::string programFilePath() const override { return programFile_; }
    std::string playerDataFolder() const override { return playerDataFolder_; }
    std::uint64_t clockSeed() const override { return seed_; }

    void setPlayerDataFolder(std::string folder) { playerDataFolder_ = std::move(folder); }

  private:
    std::string programFile_;
    std::uint64_t seed_;
    std::string playerDataFolder_;
};

}  // namespace pellora::game::testing
