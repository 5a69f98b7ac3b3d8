#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "progressfile/FileReplace.h"
#include "progressfile/ProgressFile.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace testing = game::testing;

// A child does nothing but save in a tight loop, each save one higher than the last, until it is
// killed at a random moment, which therefore lands inside a save; then the file must hold one
// complete save, never older than the one before. The delays span a few saves on a disk that
// really syncs, so some rounds end before the first save completes and some after several.
// The killed saves leave their temporary files; the next save after them removes them all.
TEST(ProgressCrash, AKilledSaveLeavesTheOldFileOrTheNewOneEveryTime) {
    testing::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    // Every save pairs the score with a level derived from it, so a mixed file shows. The file is
    // written as it is, not raised to what it holds, which would change the level.
    const auto progressFor = [](int score) { return Progress{1 + score % 10, score}; };
    const auto save = [&](int score) { replaceFile(path, progressFileText(progressFor(score))); };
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

        const std::string bytes = testing::readBytes(path);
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

}  // namespace
}  // namespace pellora::progressfile
