#pragma once

#include <string>
#include <string_view>

namespace pellora::ui {

// The game's texts and names are UTF-8; Windows takes and gives UTF-16 at its system calls.
std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);

}  // namespace pellora::ui
