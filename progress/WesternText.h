#pragma once

#include <string>
#include <string_view>

namespace pellora::progress {

// The progress file is single-byte text in the Western code page (Windows-1252), while messages
// are UTF-8. Each byte becomes the character it stands for in that code page, so "\xEF\xBB\xBF5"
// (a UTF-8 byte-order mark written by an editor) reads "ï»¿5" and "\xE9t\xE9" reads "été". A byte
// that stands for nothing visible, a control byte (line feed, tab, NUL, DEL …) or one of the
// five the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D), is shown as its value
// between angle brackets, "<0A>": every byte of the text can be seen and none ends it early.
std::string westernTextAsUtf8(std::string_view bytes);

}  // namespace pellora::progress
