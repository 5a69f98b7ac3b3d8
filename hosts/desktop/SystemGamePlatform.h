#pragma once

#include "game/GamePlatform.h"

namespace pellora::ui {

// The platform of a real run on Linux.
class SystemGamePlatform final : public game::GamePlatform {
  public:
    // The target of /proc/self/exe; raises game::EInOutError when it cannot be read.
    std::filesystem::path programFilePath() const override;
    // Nanoseconds of the real-time clock.
    std::uint64_t clockSeed() const override;
};

}  // namespace pellora::ui
