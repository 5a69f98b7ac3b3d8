#pragma once

#include <string>
#include <vector>

namespace pellora::ui {

// A fingerprint of what fontconfig's answers depend on: `settings` (such as the locale and the
// library's version) and, for each of `places`, its identity, size and age or its absence, and
// the same for each entry of it when it is a folder.
std::string fontSetupStamp(const std::vector<std::string>& places,
                           const std::vector<std::string>& settings);

// The stamp of this system's font setup for the current player: fontconfig's configuration files
// and folders, system-wide and the player's, the font folders, and fontconfig's caches, which its
// tools rewrite whenever fonts are installed or removed.
std::string systemFontSetupStamp();

}  // namespace pellora::ui
