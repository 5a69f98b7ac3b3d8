#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "hosts/desktop/progressfile/FileReplace.h"
#include "hosts/desktop/progressfile/ProgressFile.h"
#include "progress/ByteStream.h"
#include "progress/ProgressText.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;

// A child does nothing but save in a tight loop, each save one higher than the last, until it is
// killed at a random moment, which therefore lands inside a save; then the file must hold one
// complete save, never older than the one before. The delays span a few saves on a disk that
// really syncs, so some rounds end before the first save completes and some after several.
// The killed saves leave their temporary files; the next save after them removes them all.
TEST(ProgressCrash, AKilledSaveLeavesTheOldFileOrTheNewOneEveryTime) {
    test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    // Every save pairs the score with a level derived from it, so a mixed file shows. The file is
    // written as it is, not raised to what it holds, which would change the level.
    const auto progressFor = [](int score) { return Progress{1 + score % 10, score}; };
    const auto save = [&](int score) {
        replaceFile(path, progress::progressText(progressFor(score)));
    };
    save(0);

    const std::regex wholeFile("([0-9]+)\r\n([0-9]+)\r\n");
    std::mt19937 timing(20240613);
    std::uniform_int_distribution<useconds_t> delay(0, 25000);
    int lastScore = 0;
    for (int round = 0; round < 150; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (int score = lastScore + 1;; ++score) {
                    save(score);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        ::usleep(delay(timing));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        const std::string bytes = test_support::readBytes(path);
        std::smatch fields;
        ASSERT_TRUE(std::regex_match(bytes, fields, wholeFile)) << "round " << round;
        const int score = std::stoi(fields[2]);
        ASSERT_EQ(std::stoi(fields[1]), progressFor(score).unlockedLevels) << "round " << round;
        ASSERT_GE(score, lastScore) << "round " << round;
        lastScore = score;
    }
    EXPECT_GT(lastScore, 0) << "no save ever completed";

    saveProgress(path, progressFor(lastScore + 1));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{std::string(ProgressFileName)});
}

// Runs `save` in a child that stops at each of its system calls, and kills it at the `stop`-th
// stop. A system call is the smallest step a kill can fall between, so killing at each stop in
// turn leaves the file in every state a kill can. False when the save ended before that stop.
bool killedAtStop(int stop, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        try {
            save();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);  // at its SIGSTOP
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    for (int stops = 0;; ++stops) {
        if (stops == stop) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return false;
    }
}

// The values a reader takes from the file: its first two lines, as the game reads them.
std::string readerSees(const std::string& path) {
    const std::string bytes = test_support::readBytes(path);
    progress::MemoryByteStream source(bytes);
    Progress progress;
    try {
        progress::readProgress(source, progress);
    } catch (const std::exception& error) {
        return error.what();
    }
    return progress::progressText(progress);
}

// Both ways a save takes, a new file renamed into place and the old file written over where it
// has a second name, each to a longer and to a shorter text.
TEST(ProgressCrash, AKillAtAnyStepOfASaveLeavesTheOldValuesOrTheNewOnes) {
    struct Case {
        const char* what;
        bool secondName;
        Progress before, after;
    };
    const Case cases[] = {
        {"replaced, longer", false, {1, 100}, {10, 99999}},
        {"replaced, shorter", false, {10, 99999}, {2, 300}},
        {"written in place, longer", true, {1, 100}, {10, 99999}},
        {"written in place, shorter", true, {10, 99999}, {2, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        const std::string path = dir.file(ProgressFileName);
        const std::string before = progress::progressText(c.before);
        const std::string after = progress::progressText(c.after);
        bool ended = false;
        for (int stop = 0; !ended; ++stop) {
            test_support::writeBytes(path, before);
            if (c.secondName) {
                ::unlink(dir.file("second-name").c_str());
                ASSERT_EQ(::link(path.c_str(), dir.file("second-name").c_str()), 0);
            }
            ended = !killedAtStop(stop, [&] { replaceFile(path, after); });
            const std::string seen = readerSees(path);
            ASSERT_TRUE(seen == before || seen == after)
                << "killed at stop " << stop << ": " << seen;
            if (c.secondName) {
                ASSERT_EQ(test_support::readBytes(dir.file("second-name")),
                          test_support::readBytes(path));
            }
            ASSERT_LT(stop, 1000) << "the save never ends";
        }
        EXPECT_EQ(test_support::readBytes(path), after);
    }
}

}  // namespace
}  // namespace pellora::progressfile
