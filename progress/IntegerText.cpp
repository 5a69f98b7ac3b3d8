#include "progress/IntegerText.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/Errors.h"
#include "progress/WesternText.h"

namespace pellora::progress {

namespace {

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

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    int base = 10;
    bool negative = false;
    if (takePrefix(text, "0x") || takePrefix(text, "0X") || takePrefix(text, "$") ||
        takePrefix(text, "x") || takePrefix(text, "X"))
        base = 16;
    else if (takePrefix(text, "-"))
        negative = true;
    else
        takePrefix(text, "+");
    if (text.empty())
        return std::nullopt;

    // The magnitude may reach 2^31 only for a negative number; the check inside the loop keeps
    // any run of digits, leading zeros included, from overflowing.
    const std::int64_t limit =
        std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (const char c : text) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t strToInt(std::string_view text) {
    if (const std::optional<std::int32_t> value = parseInteger(text))
        return *value;
    std::string message = "'";
    message.append(westernTextAsUtf8(text)).append("' is not a valid integer value");
    throw game::EConvertError(std::move(message));
}

}  // namespace pellora::progress
