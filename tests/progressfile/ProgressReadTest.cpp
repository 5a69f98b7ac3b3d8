/*
 * Checks how the two lines of a progress file become a level and a score, and which error stops
 * the reading. One table of contents runs through a memory stream, a stream that gives single
 * bytes, and a real file, so the result cannot depend on how the bytes arrive. Each run starts
 * from a fresh Progress, which shows what was already stored when an error came. Further tests
 * cover very long lines and reading past the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "progressfile/ByteStream.h"
#include "progressfile/ProgressFile.h"
#include "progressfile/TextLineReader.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;

using test_support::errorOf;

// Hands out one byte per read, so every line end falls on a refill.
class TrickleStream final : public ByteStream {
  public:
    // Keeps only a view, so the bytes must outlive the stream; the table's strings do, being
    // static.
    explicit TrickleStream(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(std::span<char> buffer) override {
        // 0 means the end of the data. The check for an empty buffer also protects the write to
        // buffer[0].
        if (rest_.empty() || buffer.empty()) {
            return 0;
        }
        buffer[0] = rest_.front();
        rest_.remove_prefix(1);
        return 1;
    }

  private:
    std::string_view rest_;
};

struct ReadCase {
    std::string name;
    std::string contents;
    Progress loaded;    // starting from {0, 0}; a value stays once its line was read
    std::string error;  // empty when the whole file loads
};

// The caller passes the text as the message shows it, with a line feed already spelled <0A>.
std::string notAnInteger(const std::string& text) {
    return "EConvertError: '" + text + "' is not a valid integer value";
}

// A line feed alone ends no line, so "3\n4200\n" is one bad line. After "3\r\n" a further line
// feed belongs to the score, which fails while level 3 stays. Byte 26 ends the data: "2\x1a" still
// gives level 2, then an empty score. The literal after \x1a is split because the digit 1 would
// otherwise join the escape.
const std::vector<ReadCase>& readCases() {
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
        {"empty file", "", {0, 0}, notAnInteger("")},
        {"one line only", "5\r\n", {5, 0}, notAnInteger("")},
        {"line feeds as line ends", "3\n4200\n", {0, 0}, notAnInteger("3<0A>4200<0A>")},
        {"a second line feed starts the next line",
         "3\r\n\n4200\r\n",
         {3, 0},
         notAnInteger("<0A>4200")},
        {"a second carriage return ends an empty line", "8\r\r\n1\r\n", {8, 0}, notAnInteger("")},
        {"trailing blank", "9 \r\n1\r\n", {0, 0}, notAnInteger("9 ")},
        {"byte 26 ends the file", "2\x1a\r\n77\r\n", {2, 0}, notAnInteger("")},
        {"byte 26 first",
         "\x1a"
         "1\r\n2\r\n",
         {0, 0},
         notAnInteger("")},
        {"outside 32 bits", "2147483648\r\n1\r\n", {0, 0}, notAnInteger("2147483648")},
        {"words", "level\r\nscore\r\n", {0, 0}, notAnInteger("level")},
        {"bad score after a good level", "6\r\n12x\r\n", {6, 0}, notAnInteger("12x")},
    };
    return cases;
}

template <typename Source>
void expectReads(const ReadCase& c) {
    // A source is used up by reading, so each call makes its own.
    Source source(c.contents);
    Progress progress;
    EXPECT_EQ(errorOf([&] { readProgress(source, progress); }), c.error);
    // Checked after an error too: "6\r\n12x\r\n" must leave level 6 and score 0.
    EXPECT_EQ(progress, c.loaded);
}

TEST(ProgressRead, EachLineTakesEffectAsItIsRead) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        expectReads<MemoryByteStream>(c);
        // Here a carriage return and its line feed arrive in separate reads, yet must count as one
        // line end.
        expectReads<TrickleStream>(c);
    }
}

TEST(ProgressRead, LoadingTheFileGivesTheSameAndLeavesItAsItWas) {
    test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        // An empty file is still a file: loading it fails on the empty first line, unlike a
        // missing one, which is created with 1 and 100.
        test_support::writeBytes(path, c.contents);
        Progress progress;
        EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), c.error);
        EXPECT_EQ(progress, c.loaded);
        // Caps apply to the loaded values only: 12 loads as 10, but the file keeps its 12.
        EXPECT_EQ(test_support::readBytes(path), c.contents);
    }
}

// Blanks may lead a number without end, so a valid line can be huge: it must load in one pass.
TEST(ProgressRead, HugeLinesCostOnePass) {
    const std::size_t size = std::size_t{4} << 20;
    std::string contents(size, ' ');
    contents += "7\r\n5\r\n";
    MemoryByteStream blanks(contents);
    Progress progress;
    readProgress(blanks, progress);
    EXPECT_EQ(progress, (Progress{7, 5}));

    // With no line end at all, the whole 4 MiB is the first line, and the error must quote it
    // uncut.
    std::string garbage(size, 'g');
    MemoryByteStream junk(garbage);
    EXPECT_EQ(errorOf([&] { readProgress(junk, progress); }), notAnInteger(garbage));
}

TEST(TextLineReader, PastTheEndEveryLineIsEmpty) {
    MemoryByteStream source("a\r\nb");
    TextLineReader lines(source);
    EXPECT_EQ(lines.readLine(), "a");
    EXPECT_EQ(lines.readLine(), "b");
    // Asked twice, because the end must stay the end. This is why a file with one line fails with
    // an empty score text.
    EXPECT_EQ(lines.readLine(), "");
    EXPECT_EQ(lines.readLine(), "");
}

}  // namespace
}  // namespace pellora::progressfile
