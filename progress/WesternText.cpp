/*
 * Converts single-byte Western text to UTF-8 for messages. Each byte is mapped to a code point and
 * then encoded, or written as its hexadecimal value in angle brackets when it has no visible
 * character.
 */
#include "progress/WesternText.h"

#include <array>

namespace pellora::progress {

namespace {

constexpr char32_t Unassigned = 0;

// Bytes 0x80 … 0x9F; every other byte of the code page stands for the code point of its value.
constexpr std::array<char32_t, 32> UpperControlRange{
    U'\u20AC',  Unassigned, U'\u201A', U'\u0192', U'\u201E', U'\u2026',  U'\u2020', U'\u2021',
    U'\u02C6',  U'\u2030',  U'\u0160', U'\u2039', U'\u0152', Unassigned, U'\u017D', Unassigned,
    Unassigned, U'\u2018',  U'\u2019', U'\u201C', U'\u201D', U'\u2022',  U'\u2013', U'\u2014',
    U'\u02DC',  U'\u2122',  U'\u0161', U'\u203A', U'\u0153', Unassigned, U'\u017E', U'\u0178',
};

char32_t characterOf(unsigned char byte) {
    // Zero can serve as the "nothing to show" mark because byte 0 itself falls in this range.
    if (byte < 0x20 || byte == 0x7F)
        return Unassigned;
    if (byte >= 0x80 && byte < 0xA0)
        return UpperControlRange[byte - 0x80];
    return byte;
}

// Writes one to three bytes: 0xE9 (é) becomes C3 A9, and 0x80, which the table maps to U+20AC,
// becomes E2 82 AC.
void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The code page reaches no further than the Basic Multilingual Plane.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string westernTextAsUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, 0xE9 would be negative, so the range tests and the table and digit
        // indexes need the unsigned value.
        const auto byte = static_cast<unsigned char>(b);
        if (const char32_t c = characterOf(byte); c != Unassigned) {
            appendUtf8(text, c);
        } else {
            constexpr std::string_view HexDigits = "0123456789ABCDEF";
            text += '<';
            text += HexDigits[byte >> 4];
            text += HexDigits[byte & 0xF];
            text += '>';
        }
    }
    return text;
}

}  // namespace pellora::progress
