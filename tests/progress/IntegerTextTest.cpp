#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/IntegerText.h"

namespace pellora::progress {
namespace {

// What `text` stands for, read in one piece; the same must come of it a byte at a time, so
// that no prefix or digit depends on where a read of the file ends.
std::optional<std::int32_t> parseInteger(std::string_view text) {
    IntegerReader whole;
    whole.take(text);
    IntegerReader bytewise;
    for (std::size_t i = 0; i < text.size(); ++i)
        bytewise.take(text.substr(i, 1));
    EXPECT_EQ(whole.value(), bytewise.value()) << '"' << text << '"';
    return whole.value();
}

std::string messageOf(std::string_view line, bool lineGoesOn = false) {
    return notAnInteger(line, lineGoesOn).message();
}

TEST(IntegerText, AcceptsDecimalAndHexadecimalForms) {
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

TEST(IntegerText, AFailureQuotesTheLine) {
    EXPECT_EQ(messageOf("abc"), "'abc' is not a valid integer value");
    EXPECT_EQ(messageOf(""), "'' is not a valid integer value");
    EXPECT_EQ(messageOf(" 12 "), "' 12 ' is not a valid integer value");
    EXPECT_EQ(messageOf("0000", true), "'0000\u2026' is not a valid integer value");
}

// The file is single-byte text and the error box shows UTF-8: each byte must read as its
// Western (Windows-1252) character, and a byte with no visible character as its value.
TEST(IntegerText, AFailureShowsEachByteAsTheCharacterItStandsFor) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\xEF\xBB\xBF"
         "5",
         "ï»¿5"},  // an editor's UTF-8 byte-order mark
        {"\xE9t\xE9", "été"},
        {"\x80\x85\x8A\x99\x9F", "€…Š™Ÿ"},
        {"\xA0\xBD\xD7\xFF", "\u00A0½×ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "<81><8D><8F><90><9D>"},  // unassigned in the code page
        {"3\n4200\n", "3<0A>4200<0A>"},
        {"\t7", "<09>7"},
        {std::string("7\0", 2), "7<00>"},  // would otherwise end the message early
        {"\x1B\x7F", "<1B><7F>"},
        {"\xC3\xA9", "Ã©"},  // UTF-8 in the file is shown as the bytes it is
    };
    for (const auto& [line, shown] : cases) {
        EXPECT_EQ(messageOf(line), "'" + shown + "' is not a valid integer value") << shown;
    }
}

}  // namespace
}  // namespace pellora::progress
