/*
 * Answers GameFlow's questions about its platform with fixed values, so that a test chooses the
 * folder the flow works from and the seed it hands to its random source.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "game/GamePlatform.h"

namespace pellora::game::test_support {

class FakePlatform final : public GamePlatform {
  public:
    explicit FakePlatform(std::filesystem::path programFile, std::uint64_t seed = 1234)
        : programFile_(std::move(programFile)), seed_(seed) {}

    std::filesystem::path programFilePath() const override { return programFile_; }
    std::uint64_t clockSeed() const override { return seed_; }

  private:
    std::filesystem::path programFile_;
    std::uint64_t seed_;
};

}  // namespace pellora::game::test_support
