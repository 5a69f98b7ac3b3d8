/*
 * Pairs raw file bytes with the progress and the error text that reading them must give. The table
 * is built once and handed out by const reference, so tests that loop over it work through the
 * same rows. A row that fails also states the values taken in before the failure, which lets a
 * test check the error and the partial result together.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/Progress.h"

// What each kind of stored text reads as, for the text rules and for every store that keeps the
// text.
namespace pellora::progress::test_cases {

using game::Progress;

struct ReadCase {
    std::string name;
    std::string contents;
    Progress loaded;    // starting from {0, 0}; a value stays once its line was read
    std::string error;  // empty when the whole file loads
};

// `text`, `times` over.
inline std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

// `text` goes in as given: a control byte has to be spelled out by the caller, as the rows below
// do with <0A> for a line feed.
inline std::string convertErrorQuoting(const std::string& text) {
    return "EConvertError: '" + text + "' is not a valid integer value";
}

inline const std::vector<ReadCase>& readCases() {
    // High values come down to 10 and 99999; a low level rises to 1, while a score of -50 stays.
    // In "8\r\r\n1\r\n" the first \r ends line one and the \r\n after it ends an empty line two,
    // hence the quoted empty text. One literal is split after \x1a because the hexadecimal escape
    // would otherwise take in the digit 1.
    static const std::vector<ReadCase> cases{
        {"first run's file", "1\r\n100\r\n", {1, 100}, ""},
        {"plain values", "4\r\n5000\r\n", {4, 5000}, ""},
        {"values above the caps", "12\r\n123456\r\n", {10, 99999}, ""},
        {"values at the caps", "10\r\n99999\r\n", {10, 99999}, ""},
        {"leading blank", " 7\r\n0\r\n", {7, 0}, ""},
        {"hexadecimal forms", "$A\r\n0x10\r\n", {10, 16}, ""},
        {"no final line end", "3\r\n4200", {3, 4200}, ""},
        {"carriage returns alone", "3\r4200\r", {3, 4200}, ""},
        {"anything after the second line", "8\r\n1\r\nrest \x1a\r\n", {8, 1}, ""},
        {"a level below 1 is raised to 1", "0\r\n10\r\n", {1, 10}, ""},
        {"a negative level", "-3\r\n10\r\n", {1, 10}, ""},
        {"no lower bound on the score", "2\r\n-50\r\n", {2, -50}, ""},
        {"empty file", "", {0, 0}, convertErrorQuoting("")},
        {"one line only", "5\r\n", {5, 0}, convertErrorQuoting("")},
        {"line feeds as line ends", "3\n4200\n", {0, 0}, convertErrorQuoting("3<0A>4200<0A>")},
        {"a second line feed starts the next line",
         "3\r\n\n4200\r\n",
         {3, 0},
         convertErrorQuoting("<0A>4200")},
        {"a second carriage return ends an empty line",
         "8\r\r\n1\r\n",
         {8, 0},
         convertErrorQuoting("")},
        {"trailing blank", "9 \r\n1\r\n", {0, 0}, convertErrorQuoting("9 ")},
        {"byte 26 ends the file", "2\x1a\r\n77\r\n", {2, 0}, convertErrorQuoting("")},
        {"byte 26 first",
         "\x1a"
         "1\r\n2\r\n",
         {0, 0},
         convertErrorQuoting("")},
        {"outside 32 bits", "2147483648\r\n1\r\n", {0, 0}, convertErrorQuoting("2147483648")},
        {"words", "level\r\nscore\r\n", {0, 0}, convertErrorQuoting("level")},
        {"bad score after a good level", "6\r\n12x\r\n", {6, 0}, convertErrorQuoting("12x")},
    };
    return cases;
}

}  // namespace pellora::progress::test_cases
