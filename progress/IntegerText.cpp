/*
 * Turns text that comes in pieces into a signed 32-bit integer through a small state machine, and
 * builds the error for text that is not one. Each character moves the reader from blanks, past an
 * optional sign or prefix, to digits that add up in a 64-bit magnitude. A refused character fails
 * the reader for good, whatever follows.
 */
#include "progress/IntegerText.h"

#include <limits>
#include <string>

#include "progress/WesternText.h"

namespace pellora::progress {

namespace {

// The base decides what counts as a digit: 'a' gives 10, refused in base 10 (-1) but taken in base
// 16.
int digitValue(char c, int base) {
    int value = base;  // "not a digit"
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

bool IntegerReader::take(std::string_view piece) {
    for (const char c : piece) {
        if (!takeCharacter(c)) {
            stage_ = Stage::Failed;
            return false;
        }
    }
    return stage_ != Stage::Failed;
}

bool IntegerReader::takeCharacter(char c) {
    switch (stage_) {
        case Stage::Blanks:
            if (c == ' ')
                return true;
            if (c == '$' || c == 'x' || c == 'X') {
                base_ = 16;
                stage_ = Stage::FirstDigit;
                return true;
            }
            // After a sign only decimal digits may come: "- 5" and "-$5" fail, and so does "-0x5",
            // since that 0 goes straight to Digits, where x is refused.
            if (c == '-' || c == '+') {
                negative_ = c == '-';
                stage_ = Stage::FirstDigit;
                return true;
            }
            if (c == '0') {
                stage_ = Stage::LeadingZero;
                return true;
            }
            return takeDigit(c);
        case Stage::LeadingZero:
            if (c == 'x' || c == 'X') {
                base_ = 16;
                stage_ = Stage::FirstDigit;
                return true;
            }
            return takeDigit(c);
        case Stage::FirstDigit:
        case Stage::Digits:
            return takeDigit(c);
        case Stage::Failed:
            break;
    }
    return false;
}

bool IntegerReader::takeDigit(char c) {
    const int digit = digitValue(c, base_);
    if (digit < 0)
        return false;
    // The magnitude may reach 2^31 only for a negative number; checking at every digit keeps any
    // run of digits, leading zeros included, from overflowing.
    const std::int64_t limit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative_ ? 1 : 0);
    // "$FFFFFFFF" fails at its last digit: 268435455 * 16 + 15 = 4294967295 is past the limit, so
    // it is not read as -1.
    magnitude_ = magnitude_ * base_ + digit;
    stage_ = Stage::Digits;
    return magnitude_ <= limit;
}

std::optional<std::int32_t> IntegerReader::value() const {
    // Empty or blank text, a bare sign and a bare "0x" stop short of a digit and give nothing.
    if (stage_ != Stage::LeadingZero && stage_ != Stage::Digits)
        return std::nullopt;
    return static_cast<std::int32_t>(negative_ ? -magnitude_ : magnitude_);
}

game::EConvertError notAnInteger(std::string_view lineStart, bool lineGoesOn) {
    std::string message = "'";
    message.append(westernTextAsUtf8(lineStart));
    if (lineGoesOn)
        message.append("\u2026");
    message.append("' is not a valid integer value");
    return game::EConvertError(std::move(message));
}

}  // namespace pellora::progress
