#pragma once

#include <filesystem>
#include <string>

namespace pellora::app {

// The application's title, from the program file's path: the name without its folder, cut
// before its first full stop, every character after the first in lower case.
std::string applicationTitle(const std::filesystem::path& programFile);

}  // namespace pellora::app
