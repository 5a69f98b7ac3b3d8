/*
 * Runs PosixFileAccess against real files in a temporary folder. Regular files must open and read
 * from any offset, while other paths must give a null file and no stamp. Stamps are taken both by
 * path and through an open file, and must stay equal until the file changes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/posix/PosixFileAccess.h"
#include "tests/game/TempDir.h"

namespace pellora::hosts {
namespace {

using game::test_support::TempDir;
using game::test_support::writeBytes;

// Returns only the bytes the read reported, so a short read gives a shorter string. "(error)"
// keeps a failed read apart from the empty string of a read at or past the end.
std::string readAt(base::ReadableFile& file, std::uint64_t offset, std::size_t bytes) {
    std::vector<std::uint8_t> into(bytes);
    const std::optional<std::size_t> got = file.readAt(offset, into);
    if (!got)
        return "(error)";
    return std::string(into.begin(), into.begin() + static_cast<std::ptrdiff_t>(*got));
}

TEST(PosixFileAccess, ReadsARegularFileAtAnyOffset) {
    const TempDir dir;
    writeBytes(dir.file("cue.wav"), "0123456789");
    PosixFileAccess files;
    const std::unique_ptr<base::ReadableFile> file = files.openRegular(dir.file("cue.wav"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->stamp()->size, 10u);
    EXPECT_EQ(readAt(*file, 0, 4), "0123");
    EXPECT_EQ(readAt(*file, 7, 8), "789");  // short at the end
    EXPECT_EQ(readAt(*file, 10, 4), "");
    EXPECT_EQ(readAt(*file, 1000, 4), "");
}

TEST(PosixFileAccess, OpensNothingButRegularFiles) {
    const TempDir dir;
    // A plain blocking open of a pipe for reading waits until a writer comes, so such an open
    // would hang here.
    ASSERT_EQ(::mkfifo(dir.file("pipe.jpg").c_str(), 0600), 0);  // nobody writes to it
    std::filesystem::create_directory(dir.file("folder.jpg"));
    PosixFileAccess files;
    for (const std::string& name :
         {dir.file("missing.jpg"), dir.file("pipe.jpg"), dir.file("folder.jpg"),
          std::string("/dev/zero"), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.openRegular(name), nullptr);
        EXPECT_FALSE(files.stamp(name));
    }
}

TEST(PosixFileAccess, AFileChangedInAnyWayGetsAnotherStamp) {
    const TempDir dir;
    const std::string path = dir.file("bg1.jpg");
    writeBytes(path, "first");
    PosixFileAccess files;
    const std::unique_ptr<base::ReadableFile> opened = files.openRegular(path);
    ASSERT_NE(opened, nullptr);
    const std::optional<base::FileStamp> first = files.stamp(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(opened->stamp(), first);
    EXPECT_EQ(files.stamp(path), first);

    // Written over in place with as many bytes, at another time: the open file sees it too.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    writeBytes(path, "other");
    // "first" and "other" are both five bytes, so size cannot tell them apart. Setting the times
    // ten seconds back makes them differ even if both writes got the same timestamp.
    const timespec earlier[2] = {{status.st_atim.tv_sec - 10, 0}, {status.st_mtim.tv_sec - 10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), earlier, 0), 0);
    EXPECT_NE(files.stamp(path), first);
    EXPECT_NE(opened->stamp(), first);

    // Replaced by another file.
    const std::optional<base::FileStamp> rewritten = files.stamp(path);
    writeBytes(dir.file("new.jpg"), "other");
    // The open file still refers to the replaced one, so only the path's stamp is compared.
    std::filesystem::rename(dir.file("new.jpg"), path);
    EXPECT_NE(files.stamp(path), rewritten);
}

}  // namespace
}  // namespace pellora::hosts
