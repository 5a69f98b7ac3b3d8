#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/ByteStream.h"
#include "progress/ProgressText.h"
#include "progress/TextLineReader.h"
#include "tests/game/ErrorOf.h"
#include "tests/progress/ReadCases.h"

namespace pellora::progress {
namespace {

using game::test_support::errorOf;
using test_cases::convertErrorQuoting;
using test_cases::ReadCase;
using test_cases::readCases;
using test_cases::repeated;

// Hands out one byte per read, so every line end falls on a refill.
class TrickleStream final : public ByteStream {
  public:
    explicit TrickleStream(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(std::span<char> buffer) override {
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

template <typename Source>
void expectReads(const ReadCase& c) {
    Source source(c.contents);
    Progress progress;
    EXPECT_EQ(errorOf([&] { readProgress(source, progress); }), c.error);
    EXPECT_EQ(progress, c.loaded);
}

TEST(ProgressRead, EachLineTakesEffectAsItIsRead) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        expectReads<MemoryByteStream>(c);
        expectReads<TrickleStream>(c);
    }
}

// A first line of `count` bytes `fill`, then `rest`, made as it is read: a file of any size
// that takes no memory. Reading more than `readLimit` bytes in all is a fault of the reader.
class RunStream final : public ByteStream {
  public:
    RunStream(char fill, std::uint64_t count, std::string rest,
              std::uint64_t readLimit = std::numeric_limits<std::uint64_t>::max())
        : fill_(fill), runLeft_(count), rest_(std::move(rest)), readLimit_(readLimit) {}

    std::size_t read(std::span<char> buffer) override {
        if (handedOut_ >= readLimit_)
            throw std::length_error("read on past what can matter");
        std::size_t count = 0;
        if (runLeft_ > 0) {
            count = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), runLeft_));
            std::fill_n(buffer.begin(), count, fill_);
            runLeft_ -= count;
        } else {
            count = std::min(buffer.size(), rest_.size() - restRead_);
            std::copy_n(rest_.begin() + static_cast<std::ptrdiff_t>(restRead_), count,
                        buffer.begin());
            restRead_ += count;
        }
        handedOut_ += count;
        return count;
    }

  private:
    char fill_;
    std::uint64_t runLeft_;
    std::string rest_;
    std::size_t restRead_ = 0;
    std::uint64_t readLimit_;
    std::uint64_t handedOut_ = 0;
};

constexpr std::uint64_t OneGiB = std::uint64_t{1} << 30;

// What a crash or a preallocating file system leaves (NUL bytes), or digits with no line end: the
// error quotes the start of the line, cut with an ellipsis, without reading the rest of it.
TEST(ProgressRead, AHugeLineThatIsNoIntegerIsQuotedFromItsStartAlone) {
    const std::vector<std::pair<char, std::string>> fills{{'\0', "<00>"}, {'1', "1"}, {'g', "g"}};
    for (const auto& [fill, shown] : fills) {
        SCOPED_TRACE(shown);
        RunStream huge(fill, OneGiB, "\r\n5\r\n", std::uint64_t{1} << 20);
        Progress progress;
        EXPECT_EQ(errorOf([&] { readProgress(huge, progress); }),
                  "EConvertError: '" + repeated(shown, MaxQuotedLineBytes) +
                      "\u2026' is not a valid integer value");
        EXPECT_EQ(progress, (Progress{0, 0}));
    }
    // Just as long as the quote is not cut.
    RunStream whole('g', MaxQuotedLineBytes, "\r\n5\r\n");
    Progress progress;
    EXPECT_EQ(errorOf([&] { readProgress(whole, progress); }),
              convertErrorQuoting(std::string(MaxQuotedLineBytes, 'g')));
}

// Blanks and zeros may lead a number without end, so a valid line can be huge: it is read in one
// pass, keeping nothing of it.
TEST(ProgressRead, HugeLinesCostOnePass) {
    const std::uint64_t size = std::uint64_t{16} << 20;
    RunStream blanks(' ', size, "7\r\n5\r\n");
    Progress progress;
    readProgress(blanks, progress);
    EXPECT_EQ(progress, (Progress{7, 5}));

    RunStream zeros('0', size, "9\r\n0005\r\n");
    readProgress(zeros, progress);
    EXPECT_EQ(progress, (Progress{9, 5}));
}

// A save raises by what another game may have saved; no game writes a huge line that is no
// number, so what follows it is not read. A shorter one is passed over to the next line.
TEST(ProgressRaise, AHugeLineThatIsNoIntegerEndsWhatIsRead) {
    RunStream huge('\0', OneGiB, "\r\n777\r\n", std::uint64_t{1} << 20);
    EXPECT_EQ(raisedBy(huge, {2, 100}), (Progress{2, 100}));
    RunStream quotable('\0', MaxQuotedLineBytes, "\r\n777\r\n");
    EXPECT_EQ(raisedBy(quotable, {2, 100}), (Progress{2, 777}));
}

// The whole next line, as the reader hands it over.
std::string wholeLine(TextLineReader& lines) {
    std::string line;
    lines.readLine([&](std::string_view piece) {
        line += piece;
        return true;
    });
    return line;
}

TEST(TextLineReader, PastTheEndEveryLineIsEmpty) {
    MemoryByteStream source("a\r\nb");
    TextLineReader lines(source);
    EXPECT_EQ(wholeLine(lines), "a");
    EXPECT_EQ(wholeLine(lines), "b");
    EXPECT_EQ(wholeLine(lines), "");
    EXPECT_EQ(wholeLine(lines), "");
}

// A line given up part-way is passed over: the next one starts after its line end.
TEST(TextLineReader, ALineGivenUpIsPassedOver) {
    TrickleStream source("abc\r\ndef\r\n");
    TextLineReader lines(source);
    std::string taken;
    lines.readLine([&](std::string_view piece) {
        taken += piece;
        return false;
    });
    EXPECT_EQ(taken, "a");
    EXPECT_EQ(wholeLine(lines), "def");
}

}  // namespace
}  // namespace pellora::progress
