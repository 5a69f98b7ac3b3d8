/*
 * Runs each shared reading case through a real file on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "hosts/desktop/progressfile/ProgressFile.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/TempDir.h"
#include "tests/progress/ReadCases.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;

using progress::test_cases::ReadCase;
using progress::test_cases::readCases;
using test_support::errorOf;

TEST(ProgressRead, LoadingTheFileGivesTheSameAndLeavesItAsItWas) {
    test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        test_support::writeBytes(path, c.contents);
        // Fresh for each row: a failed load keeps what it read before, and the rows count from {0,
        // 0}.
        Progress progress;
        EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), c.error);
        EXPECT_EQ(progress, c.loaded);
        // Checked after clamped and failed loads too, so a stored level of 12 must still be 12 on
        // disk.
        EXPECT_EQ(test_support::readBytes(path), c.contents);
    }
}

}  // namespace
}  // namespace pellora::progressfile
