/*
 * Checks how text turns into a 32-bit integer through two entry points: parseInteger gives an
 * empty optional for text it refuses, while strToInt raises an error. One table of accepted and
 * one of refused texts fix the grammar from both sides, including the last values that fit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/IntegerText.h"
#include "tests/game/ErrorOf.h"

namespace pellora::game {
namespace {

using testing::errorOf;

TEST(IntegerText, AcceptsDecimalAndHexadecimalForms) {
    // The smallest value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // a 32-bit int.
    const std::vector<std::pair<std::string, std::int32_t>> cases{
        {"7", 7},
        {" 7", 7},
        {"     -12", -12},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"00000000000000000002147483647", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x7FFFFFFF", 2147483647},
        {"0XaB", 171},
        {"  $0", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseInteger(text), std::optional<std::int32_t>(value)) << '"' << text << '"';
    }
}

TEST(IntegerText, RejectsEverythingElse) {
    // "$80000000" is 2147483648, one past the maximum, and must not wrap to a negative number. The
    // text with a NUL needs its explicit length 2, or the string would end up as the valid "7".
    const std::vector<std::string> cases{
        "",
        " ",
        "7 ",   // nothing may follow the digits, not even a blank
        "\t7",  // only blanks may lead
        "2147483648",
        "-2147483649",
        "$80000000",
        "99999999999999999999",
        "$",
        "0x",
        "+",
        "-",
        "-$1",  // a sign goes with decimal digits only
        "+0x1",
        "0x-1",
        "--1",
        "1e3",
        "12a",
        "$G",
        "1\n2",
        std::string("7\0", 2),
        "\xEF\xBC\x91",  // a full-width digit one
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(parseInteger(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(IntegerText, AFailureQuotesTheWholeText) {
    EXPECT_EQ(errorOf([] { strToInt("abc"); }),
              "EConvertError: 'abc' is not a valid integer value");
    EXPECT_EQ(errorOf([] { strToInt(""); }), "EConvertError: '' is not a valid integer value");
    EXPECT_EQ(errorOf([] { strToInt(" 12 "); }),
              "EConvertError: ' 12 ' is not a valid integer value");
    EXPECT_EQ(strToInt(" -42"), -42);
}

}  // namespace
}  // namespace pellora::game
