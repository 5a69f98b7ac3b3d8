#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pellora::progress {

// The integer a line of text stands for, or nothing. Accepted: leading blanks, then either an
// optional "+" or "-" and decimal digits, or one of "$", "x", "X", "0x", "0X" and hexadecimal
// digits; nothing may follow the digits and the value must fit a signed 32-bit integer.
std::optional<std::int32_t> parseInteger(std::string_view text);

// As parseInteger, raising EConvertError "'<text>' is not a valid integer value" on failure, the
// single-byte text shown in UTF-8 as westernTextAsUtf8 shows it.
std::int32_t strToInt(std::string_view text);

}  // namespace pellora::progress
