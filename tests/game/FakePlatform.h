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
    std::uint64_t clockSeed() const override { return seed_; }

  private:
    std::string programFile_;
    std::uint64_t seed_;
};

}  // namespace pellora::game::testing
