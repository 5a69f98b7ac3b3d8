#pragma once

#include "game/GamePlatform.h"

namespace pellora::game {

// The platform of a real run on Linux.
class SystemGamePlatform final : public GamePlatform {
  public:
    // The target of /proc/self/exe; raises EInOutError when it cannot be read.
    std::string programFilePath() const override;
    // $XDG_DATA_HOME/pellora/, by default ~/.local/share/pellora/.
    std::string playerDataFolder() const override;
    // Nanoseconds of the real-time clock.
    std::uint64_t clockSeed() const override;
};

// The player's data folder from the values of XDG_DATA_HOME and HOME (null when unset). A
// relative XDG_DATA_HOME is ignored, as the XDG base directory rules say; without an absolute
// home the result is empty.
std::string playerDataFolderFrom(const char* xdgDataHome, const char* home);

}  // namespace pellora::game
