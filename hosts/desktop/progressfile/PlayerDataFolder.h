#pragma once

#include <filesystem>

namespace pellora::progressfile {

// The player's own folder for the game's files, with its final separator:
// $XDG_DATA_HOME/pellora/, by default ~/.local/share/pellora/. A session without HOME (started
// by a service, or with a cleared environment) takes the home its account names. Empty when the
// player has no home at all.
std::filesystem::path playerDataFolder();

// The same from the values of XDG_DATA_HOME and HOME (null when unset). A relative
// XDG_DATA_HOME is ignored, as the XDG base directory rules say; without an absolute home the
// result is empty.
std::filesystem::path playerDataFolderFrom(const char* xdgDataHome, const char* home);

}  // namespace pellora::progressfile
