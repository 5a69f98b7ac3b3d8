#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/Errors.h"

namespace pellora::progress {

// The integer a text stands for, read as it comes in pieces, in constant memory: a valid line
// may be led by any number of blanks or zeros. Accepted: leading blanks, then either an optional
// "+" or "-" and decimal digits, or one of "$", "x", "X", "0x", "0X" and hexadecimal digits;
// nothing may follow the digits and the value must fit a signed 32-bit integer.
class IntegerReader {
  public:
    // Takes the next piece of the text. False once nothing that follows can make it an integer.
    bool take(std::string_view piece);
    // What the text taken so far stands for, or nothing.
    std::optional<std::int32_t> value() const;

  private:
    enum class Stage {
        Blanks,       // nothing but blanks so far
        LeadingZero,  // a lone "0": a number, or the start of "0x"
        FirstDigit,   // after a sign or a prefix, which must be followed by a digit
        Digits,
        Failed,
    };

    bool takeCharacter(char c);
    bool takeDigit(char c);

    Stage stage_ = Stage::Blanks;
    int base_ = 10;
    bool negative_ = false;
    std::int64_t magnitude_ = 0;
};

// The error for a line that is not an integer: "'<line>' is not a valid integer value", the
// single-byte text shown in UTF-8 as westernTextAsUtf8 shows it. A line that goes on past
// `lineStart` is shown cut there, marked with an ellipsis.
game::EConvertError notAnInteger(std::string_view lineStart, bool lineGoesOn);

}  // namespace pellora::progress
