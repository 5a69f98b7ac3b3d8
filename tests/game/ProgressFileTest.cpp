/*
 * Exercises loading and saving of progress against real files in a temporary folder. Each test
 * sets up a file, a folder or their modes, calls loadProgress or saveProgress, and compares the
 * raised error, the exact bytes and the folder's entries. Cases that depend on permissions or a
 * size limit run the call in a child through errorAsPlayer and then inspect the folder from the
 * parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "game/ProgressFile.h"
#include "tests/game/AsPlayer.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/TempDir.h"

namespace pellora::game {
namespace {

using testing::errorOf;
using testing::readBytes;
using testing::runInChild;
using testing::writeBytes;

// Comparing the folder's entries with this list shows that a save left no extra file beside the
// real one.
const std::vector<std::string> JustTheFile{std::string(ProgressFileName)};

class ProgressFile : public ::testing::Test {
  protected:
    // The player's folder: anyone may enter, so a child that gave up root still can.
    ProgressFile() { ::chmod(dir.path().c_str(), 0777); }

    // Runs `action` as a player would and tells what it raised (empty: nothing).
    std::string errorAsPlayer(const std::function<void()>& action,
                              const std::function<void()>& prepare = {}) {
        // Root passes over permission bits, so a refusal can only be seen from a process that runs
        // without root's rights.
        return runInChild([&] { return errorOf(action); }, prepare);
    }

    // Has to stay above path, whose initializer calls dir.file(): members are initialized in the
    // order of declaration.
    testing::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
};

TEST_F(ProgressFile, FirstRunCreatesTheFileWithLevelOneAndAHundred) {
    Progress progress;
    loadProgress(path, progress);
    EXPECT_EQ(progress, (Progress{1, 100}));
    EXPECT_EQ(readBytes(path), "1\r\n100\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

TEST_F(ProgressFile, SaveWritesExactlyTwoLinesOverLongerContents) {
    // These 21 bytes are longer than the 9 of the first save, so writing over them without cutting
    // the file would leave a tail.
    writeBytes(path, "10\r\n99999\r\nand more\r\n");
    saveProgress(path, {3, 4200});
    EXPECT_EQ(readBytes(path), "3\r\n4200\r\n");
    saveProgress(path, {10, 99999});
    EXPECT_EQ(readBytes(path), "10\r\n99999\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

TEST_F(ProgressFile, SaveKeepsThePlayersPermissions) {
    writeBytes(path, "1\r\n100\r\n");
    ::chmod(path.c_str(), 0640);
    saveProgress(path, {2, 300});
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask 07777 drops the file type bits, leaving only the permissions to compare.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ProgressFile, SomethingElseUnderTheNameIsRefusedWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a load that simply
    // opened the path would hang here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    Progress progress;
    EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), "EInOutError 22: I/O error 22");
    ::unlink(path.c_str());

    ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
    EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), "EInOutError 21: I/O error 21");
    EXPECT_EQ(errorOf([&] { saveProgress(path, {2, 300}); }), "EInOutError 21: I/O error 21");
    // Failed loads must leave the caller's values untouched, here still the defaults.
    EXPECT_EQ(progress, Progress{});
    EXPECT_EQ(dir.entries(), JustTheFile);
}

TEST_F(ProgressFile, AMissingFolderIsReported) {
    Progress progress;
    EXPECT_EQ(errorOf([&] { loadProgress(dir.file("gone/pellora.hs"), progress); }),
              "EInOutError 2: File not found");
    EXPECT_EQ(errorOf([&] {
                  saveProgress(dir.file("gone/pellora.hs"), {2, 300});
              }),
              "EInOutError 2: File not found");
    EXPECT_EQ(progress, Progress{});
    // The folder "gone" never exists, and neither call may create it.
    EXPECT_TRUE(dir.entries().empty());
}

// The folder itself accepts new files, so swapping in a new file would be possible; the refusal
// has to come from the mode of the old file.
TEST_F(ProgressFile, AReadOnlyFileRefusesTheSaveAndStaysAsItWas) {
    writeBytes(path, "4\r\n5000\r\n");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(errorAsPlayer([&] {
                  saveProgress(path, {5, 6000});
              }),
              "EInOutError 5: File access denied");
    EXPECT_EQ(readBytes(path), "4\r\n5000\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

TEST_F(ProgressFile, AnUnreadableFileFailsToLoad) {
    writeBytes(path, "4\r\n5000\r\n");
    ::chmod(path.c_str(), 0200);
    EXPECT_EQ(errorAsPlayer([&] {
                  Progress progress;
                  loadProgress(path, progress);
              }),
              "EInOutError 5: File access denied");
}

// With mode 0555 on the folder no temporary file can be created beside the old one, so the save
// has to write into the existing file.
TEST_F(ProgressFile, AFolderThatTakesNoNewFilesStillLetsAWritableFileBeSaved) {
    writeBytes(path, "4\r\n5000\r\n");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(errorAsPlayer([&] { saveProgress(path, {5, 6000}); }), "");
    EXPECT_EQ(readBytes(path), "5\r\n6000\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

// Unlike the test above there is no file to write into, so one must be created, and the folder's
// mode forbids that.
TEST_F(ProgressFile, FirstRunInAFolderThatTakesNoNewFilesFails) {
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(errorAsPlayer([&] {
                  Progress progress;
                  loadProgress(path, progress);
                  if (progress != Progress{}) {
                      throw Exception("values taken before the file was written");
                  }
              }),
              "EInOutError 5: File access denied");
    EXPECT_TRUE(dir.entries().empty());
}

// The disk fills up half-way through the new contents: the old file must survive whole, and
// the unfinished new one must not be left lying around.
TEST_F(ProgressFile, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLeftovers) {
    writeBytes(path, "4\r\n5000\r\n");
    ::chmod(path.c_str(), 0666);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process; with the signal
    // ignored the write fails with error 27 instead. Of the 11 new bytes only the first four,
    // "10\r\n", fit under the limit.
    const auto fourByteFiles = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, 4};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    EXPECT_EQ(errorAsPlayer(
                  [&] {
                      saveProgress(path, {10, 99999});
                  },
                  fourByteFiles),
              "EInOutError 27: I/O error 27");
    EXPECT_EQ(readBytes(path), "4\r\n5000\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

}  // namespace
}  // namespace pellora::game
