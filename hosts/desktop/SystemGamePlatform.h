#pragma once

#include <string>

#include "game/GamePlatform.h"

namespace pellora::ui {

// The platform of a real run on Linux.
class SystemGamePlatform final : public game::GamePlatform {
  public:
    // The target of /proc/self/exe; raises game::EInOutError when it cannot be read.
    std::filesystem::path programFilePath() const override;
    // The program file's name, for reports that must not fail: from its path, or where that
    // cannot be read (a path past PATH_MAX), the name the program was started by.
    std::string programFileName() const;
    // Nanoseconds of the real-time clock.
    std::uint64_t clockSeed() const override;
};

}  // namespace pellora::ui
