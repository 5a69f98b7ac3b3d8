#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosts/desktop/progressfile/FileReplace.h"
#include "hosts/desktop/progressfile/PosixFile.h"
#include "hosts/desktop/progressfile/ProgressFile.h"
#include "tests/game/AsPlayer.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;

using test_support::errorOf;
using test_support::readBytes;
using test_support::runInChild;
using test_support::writeBytes;

const std::vector<std::string> JustTheFile{std::string(ProgressFileName)};

class ProgressFile : public ::testing::Test {
  protected:
    // The player's folder: anyone may enter, so a child that gave up root still can.
    ProgressFile() { ::chmod(dir.path().c_str(), 0777); }

    // Runs `action` as a player would and tells what it raised (empty: nothing).
    std::string errorAsPlayer(const std::function<void()>& action,
                              const std::function<void()>& prepare = {}) {
        return runInChild([&] { return errorOf(action); }, prepare);
    }

    // The number of a process that has ended (and been reaped).
    static pid_t endedProcess() {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
        return child;
    }

    // Waits until `process` has `file` open (true) or has ended (false).
    static bool hasOpen(pid_t process, const std::string& file) {
        const std::string fds = "/proc/" + std::to_string(process) + "/fd";
        for (;;) {
            std::error_code ignored;
            for (const auto& fd : std::filesystem::directory_iterator(fds, ignored)) {
                if (std::filesystem::read_symlink(fd.path(), ignored) == file) {
                    return true;
                }
            }
            if (::waitpid(process, nullptr, WNOHANG) == process) {
                return false;
            }
            ::usleep(1000);
        }
    }

    test_support::TempDir dir;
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
    writeBytes(path, "1\r\n100\r\nand more\r\n");
    saveProgress(path, {3, 4200});
    EXPECT_EQ(readBytes(path), "3\r\n4200\r\n");
    saveProgress(path, {10, 99999});
    EXPECT_EQ(readBytes(path), "10\r\n99999\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

// The file's own path is within the system's limit (PATH_MAX, 4,096 bytes with its NUL), but a
// name beside it that is longer than its own, as a save's new file is, would pass it. The file
// can be written, so it is created and saved, leaving nothing else in its folder.
TEST_F(ProgressFile, AFileWhosePathNearlyReachesTheLimitIsSaved) {
    constexpr std::size_t PathLength = 4090;
    constexpr std::size_t LongestName = 255;
    std::string folder = dir.path();
    const std::size_t fileNameSize = 1 + ProgressFileName.size();
    while (folder.size() + fileNameSize < PathLength) {
        const std::size_t room = PathLength - fileNameSize - folder.size() - 1;
        folder += "/" + std::string(std::min(LongestName, room), 'f');
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0) << std::strerror(errno);
    }
    const std::string longPath = folder + "/" + std::string(ProgressFileName);
    ASSERT_EQ(longPath.size(), PathLength);

    Progress progress;
    loadProgress(longPath, progress);
    EXPECT_EQ(progress, (Progress{1, 100}));
    saveProgress(longPath, {3, 4200});
    EXPECT_EQ(readBytes(longPath), "3\r\n4200\r\n");
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path().filename());
    EXPECT_EQ(entries, JustTheFile);
}

TEST_F(ProgressFile, SaveKeepsThePlayersPermissions) {
    writeBytes(path, "1\r\n100\r\n");
    ::chmod(path.c_str(), 0640);
    saveProgress(path, {2, 300});
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ProgressFile, SomethingElseUnderTheNameIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    Progress progress;
    EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), "EInOutError 22: I/O error 22");
    ::unlink(path.c_str());

    ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
    EXPECT_EQ(errorOf([&] { loadProgress(path, progress); }), "EInOutError 21: I/O error 21");
    EXPECT_EQ(errorOf([&] { saveProgress(path, {2, 300}); }), "EInOutError 21: I/O error 21");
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
    EXPECT_TRUE(dir.entries().empty());
}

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

TEST_F(ProgressFile, AFolderThatTakesNoNewFilesStillLetsAWritableFileBeSaved) {
    writeBytes(path, "4\r\n5000\r\n");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(errorAsPlayer([&] { saveProgress(path, {5, 6000}); }), "");
    EXPECT_EQ(readBytes(path), "5\r\n6000\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

TEST_F(ProgressFile, FirstRunInAFolderThatTakesNoNewFilesFails) {
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(errorAsPlayer([&] {
                  Progress progress;
                  loadProgress(path, progress);
                  if (progress != Progress{}) {
                      throw game::Exception("values taken before the file was written");
                  }
              }),
              "EInOutError 5: File access denied");
    EXPECT_TRUE(dir.entries().empty());
}

// Another game on the same file may have saved more in the meantime; the values only grow.
TEST_F(ProgressFile, ASaveRaisesEachLineToWhatTheFileHoldsNow) {
    struct Case {
        std::string name;
        std::optional<std::string> file;  // at the moment of the save
        std::string written;              // after saving 3 and 2000
    };
    const std::vector<Case> cases{
        {"no file", std::nullopt, "3\r\n2000\r\n"},
        {"the file holds less", "2\r\n1500\r\n", "3\r\n2000\r\n"},
        {"the file holds more", "5\r\n2434\r\n", "5\r\n2434\r\n"},
        {"each line on its own", "2\r\n2434\r\n", "3\r\n2434\r\n"},
        {"values above the caps", "12\r\n123456\r\n", "10\r\n99999\r\n"},
        {"the forms a load accepts", " $4\r\n+2434\r\n", "4\r\n2434\r\n"},
        {"a level below 1", "-4\r\n7\r\n", "3\r\n2000\r\n"},
        {"a line that is no number", "abc\r\n2434\r\n", "3\r\n2434\r\n"},
        {"no second line", "5\r\n", "5\r\n2000\r\n"},
        {"line feeds as line ends", "9\n9999\n", "3\r\n2000\r\n"},
        {"an empty file", "", "3\r\n2000\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(path.c_str());
        if (c.file) {
            writeBytes(path, *c.file);
        }
        saveProgress(path, {3, 2000});
        EXPECT_EQ(readBytes(path), c.written);
        EXPECT_EQ(dir.entries(), JustTheFile);
    }
}

// Two games saving at the same moment: the one that comes second must read the file only once
// the first has put its new file in place, or it would write back the values it read before.
// Here the test holds the lock that a save takes, sees the game open the file and wait, saves as
// another game would and lets go. The game waits longer here than in play, so that a slow
// machine cannot make it give up.
TEST_F(ProgressFile, ASaveAtTheSameMomentAsAnotherWaitsForItsNewFile) {
    writeBytes(path, "3\r\n2000\r\n");
    UniqueFd held = openFile(path, O_RDONLY);
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
    const pid_t game = ::fork();
    if (game == 0) {
        held = UniqueFd();  // the lock stays the test's: it belongs to the test's open file
        const auto save = [&] { saveProgress(path, {3, 2100}, std::chrono::minutes(5)); };
        ::_exit(errorOf(save).empty() ? 0 : 1);
    }
    ASSERT_TRUE(hasOpen(game, path)) << "the game never opened the file";
    replaceFile(path, "4\r\n2434\r\n");
    held = UniqueFd();
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(path), "4\r\n2434\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

// A program that keeps the file locked (another game stopped in the middle of its save,
// `flock pellora.hs sleep 25`) holds the save up for a bounded time only; the file stays as it
// was, and once the lock is gone the next save writes.
TEST_F(ProgressFile, ASaveGivesUpOnALockHeldTooLong) {
    writeBytes(path, "3\r\n2000\r\n");
    UniqueFd held = openFile(path, O_RDONLY);
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(errorOf([&] { saveProgress(path, {4, 2500}); }), "EInOutError 32: I/O error 32");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, LockWaitLimit);
    EXPECT_LT(waited, LockWaitLimit + std::chrono::seconds(5));
    EXPECT_EQ(readBytes(path), "3\r\n2000\r\n");

    held = UniqueFd();
    saveProgress(path, {4, 2500});
    EXPECT_EQ(readBytes(path), "4\r\n2500\r\n");
}

// Without reading the file, a save could lower what another game saved: it fails instead.
TEST_F(ProgressFile, AFileThatCannotBeReadFailsTheSaveAndStaysAsItWas) {
    writeBytes(path, "9\r\n99999\r\n");
    ::chmod(path.c_str(), 0222);
    EXPECT_EQ(errorAsPlayer([&] {
                  saveProgress(path, {3, 2000});
              }),
              "EInOutError 5: File access denied");
    EXPECT_EQ(readBytes(path), "9\r\n99999\r\n");
    EXPECT_EQ(dir.entries(), JustTheFile);
}

// A save killed half-way leaves its temporary file. The next save removes those whose writing
// process has ended, and nothing else: not a running game's, not another file's, not the
// player's own files that merely look alike.
TEST_F(ProgressFile, ASaveRemovesTheLeftoversOfEndedSavesOnly) {
    const std::string ended = std::to_string(endedProcess());
    const std::vector<std::string> leftovers{
        "pellora.hs." + ended + "-0.tmp",
        "pellora.hs." + ended + "-17.tmp",
    };
    std::vector<std::string> kept{
        std::string(ProgressFileName),
        "pellora.hs.1-0.tmp",  // process 1 always runs, and a player may not signal it
        "pellora.hs.0-0.tmp",  // 0 names no process (to kill() it means our own group)
        "pellora.hs.-1-0.tmp",
        "pellora.hs." + ended + ".tmp",
        "pellora.hs." + ended + "-.tmp",
        "pellora.hs." + ended + "-0.tmp.keep",
        "pellora.hs." + ended + "-0x1.tmp",
        "pellora.hs.99999999999999999999-0.tmp",
        "pellora.hs.tmp",
        "pellora.hs.bak",
        "other.hs." + ended + "-0.tmp",
        "xpellora.hs." + ended + "-0.tmp",
    };
    for (const std::string& name : leftovers) {
        writeBytes(dir.file(name), "7\r\n");
    }
    for (const std::string& name : kept) {
        writeBytes(dir.file(name), "1\r\n100\r\n");
    }
    const std::string folderLikeALeftover = "pellora.hs." + ended + "-5.tmp";
    ASSERT_EQ(::mkdir(dir.file(folderLikeALeftover).c_str(), 0777), 0);
    kept.push_back(folderLikeALeftover);
    ::chmod(path.c_str(), 0666);

    EXPECT_EQ(errorAsPlayer([&] { saveProgress(path, {2, 300}); }), "");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.entries(), kept);
    EXPECT_EQ(readBytes(path), "2\r\n300\r\n");
}

// The disk fills up half-way through the new contents: the old file must survive whole, and
// the unfinished new one must not be left lying around.
TEST_F(ProgressFile, AWriteThatFailsHalfWayLeavesTheOldFileAndNoLeftovers) {
    writeBytes(path, "4\r\n5000\r\n");
    ::chmod(path.c_str(), 0666);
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
}  // namespace pellora::progressfile
