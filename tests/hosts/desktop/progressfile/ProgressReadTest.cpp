#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "hosts/desktop/progressfile/ProgressFile.h"
#include "progress/ProgressText.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/BytesRead.h"
#include "tests/game/TempDir.h"
#include "tests/progress/ReadCases.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;

using progress::test_cases::convertErrorQuoting;
using progress::test_cases::ReadCase;
using progress::test_cases::readCases;
using progress::test_cases::repeated;
using test_support::errorOf;

TEST(ProgressRead, LoadingTheFileGivesTheSameAndLeavesItAsItWas) {
    test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        test_support::writeBytes(path, c.contents);
        Progress progress;
        EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), c.error);
        EXPECT_EQ(progress, c.loaded);
        EXPECT_EQ(test_support::readBytes(path), c.contents);
    }
}


// A gibibyte of NUL bytes with no line end (a sparse file, as a preallocating file system or a
// crash leaves one) is refused at once, only the start of its line read; a save over it reads
// no further.
TEST(ProgressRead, AHugeFirstLineIsRefusedFromItsStartAlone) {
    test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    test_support::writeBytes(path, "");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);

    const std::uint64_t before = test_support::bytesReadSoFar();
    Progress progress;
    EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }),
              convertErrorQuoting(repeated("<00>", progress::MaxQuotedLineBytes) + "\u2026"));
    EXPECT_LT(test_support::bytesReadSoFar() - before, std::uint64_t{1} << 20);

    // A win saved over it reads no further and mends it.
    const std::uint64_t beforeSave = test_support::bytesReadSoFar();
    saveProgress(path, {3, 4200});
    EXPECT_LT(test_support::bytesReadSoFar() - beforeSave, std::uint64_t{1} << 20);
    EXPECT_EQ(test_support::readBytes(path), "3\r\n4200\r\n");
}

}  // namespace
}  // namespace pellora::progressfile
