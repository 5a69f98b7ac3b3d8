/*
 * Opens real files in a temporary folder through the POSIX file access and checks that reads
 * return exactly the bytes written, that reads past the end fail, and that opening anything but a
 * regular file yields null.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "hosts/posix/PosixFileAccess.h"
#include "tests/sound/SoundTestSupport.h"
#include "ui/sound/CueFile.h"

namespace pellora::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test_support::TempFolder;
using test_support::writeFile;

hosts::PosixFileAccess files;

// Small reads come from a window of the file; they must agree with the file wherever they fall.
TEST(CueFile, ReadsEveryPieceAsTheFileHoldsIt) {
    const TempFolder folder;
    const std::string path = folder.file("cue.wav");
    Bytes bytes(10000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The i / 256 term keeps the pattern from repeating every 256 bytes: bytes[0] is 0 but
        // bytes[256] is 1, so a read misplaced by 256 shows.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    writeFile(path, bytes);
    const std::unique_ptr<CueFile> file = CueFile::open(files, path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->size(), bytes.size());

    // Order matters, as one CueFile serves all the reads: 4090 + 12 crosses 4096, 9990 + 10 ends
    // exactly at the last byte, and {5, 8} then jumps back to the start.
    const std::pair<std::size_t, std::size_t> pieces[] = {
        {0, 12}, {12, 8}, {4090, 12}, {9990, 10}, {5, 8}, {100, 5000}, {0, 10000},
    };
    for (const auto& [offset, length] : pieces) {
        SCOPED_TRACE(offset);
        Bytes piece(length);
        ASSERT_TRUE(file->read(offset, piece));
        EXPECT_TRUE(std::equal(piece.begin(), piece.end(), bytes.begin() + offset));
    }
    Bytes past(10);
    // Bytes 9995 to 9999 exist, yet a read of 10 must fail outright, not come back short.
    EXPECT_FALSE(file->read(9995, past));
    EXPECT_FALSE(file->read(20000, past));
}

TEST(CueFile, GivesNothingForWhatIsNotARegularFile) {
    const TempFolder folder;
    ::mkfifo(folder.file("pipe.wav").c_str(), 0600);  // nobody writes: a blocking read would hang
    std::filesystem::create_directory(folder.file("folder.wav"));

    const std::pair<std::string, std::string> cases[] = {
        {"missing", folder.file("missing.wav")},
        {"named pipe", folder.file("pipe.wav")},
        {"folder", folder.file("folder.wav")},
        {"device", "/dev/zero"},
        {"empty path", ""},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CueFile::open(files, path), nullptr);
    }
}

}  // namespace
}  // namespace pellora::ui
