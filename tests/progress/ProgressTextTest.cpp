#include <gtest/gtest.h>

#include <string>

#include "progress/ByteStream.h"
#include "progress/ProgressText.h"
#include "progress/TextLineReader.h"
#include "tests/game/ErrorOf.h"
#include "tests/progress/ReadCases.h"

namespace pellora::progress {
namespace {

using game::test_support::errorOf;
using test_cases::notAnInteger;
using test_cases::ReadCase;
using test_cases::readCases;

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

// Blanks may lead a number without end, so a valid line can be huge: it must load in one pass.
TEST(ProgressRead, HugeLinesCostOnePass) {
    const std::size_t size = std::size_t{4} << 20;
    std::string contents(size, ' ');
    contents += "7\r\n5\r\n";
    MemoryByteStream blanks(contents);
    Progress progress;
    readProgress(blanks, progress);
    EXPECT_EQ(progress, (Progress{7, 5}));

    std::string garbage(size, 'g');
    MemoryByteStream junk(garbage);
    EXPECT_EQ(errorOf([&] { readProgress(junk, progress); }), notAnInteger(garbage));
}

TEST(TextLineReader, PastTheEndEveryLineIsEmpty) {
    MemoryByteStream source("a\r\nb");
    TextLineReader lines(source);
    EXPECT_EQ(lines.readLine(), "a");
    EXPECT_EQ(lines.readLine(), "b");
    EXPECT_EQ(lines.readLine(), "");
    EXPECT_EQ(lines.readLine(), "");
}

}  // namespace
}  // namespace pellora::progress
