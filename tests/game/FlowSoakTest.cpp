#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFlow.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/desktop/progressfile/ProgressFile.h"
#include "model/Deal.h"
#include "model/SeededRandom.h"
#include "progress/ProgressText.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/RecordingScreen.h"
#include "tests/game/TempDir.h"
#include "tests/model/BoardInvariants.h"
#include "tests/support/BoardSolver.h"

namespace pellora::game {
namespace {

// Where the screen shows the tapes must be where the board has them, and hidden above N.
std::string viewFault(const test_support::RecordingScreen& screen, const model::Board& board) {
    const test_support::TapePlaces onBoard = test_support::tapePlaces(board);
    for (int tape = 1; tape <= model::MaxTapes; ++tape) {
        const auto index = static_cast<std::size_t>(tape);
        const auto expected = tape <= board.N ? onBoard[index] : std::nullopt;
        if (screen.shownPlaces[index] != expected) {
            return "tape " + std::to_string(tape) + " shown out of place";
        }
    }
    return {};
}

TEST(FlowSoak, RandomClicksOnEveryLevelKeepTheBoardSoundAndTheScreenTrue) {
    test_support::TempDir dir;
    test_support::writeBytes(dir.file(progressfile::ProgressFileName), "10\r\n0\r\n");
    test_support::FakePlatform platform(dir.path() + "/pellora", 99);
    model::SeededRandom dealing;
    test_support::RecordingScreen screen;
    progressfile::FileProgressStore progress(dir.path(), {});
    GameFlow flow(screen, platform, progress, dealing);
    int wins = 0;
    int losses = 0;
    bool freshDeal = false;  // a new game follows every notice
    screen.onNotice = [&](const std::string& text) {
        ++(text == "CONGRATULATIONS!!!" ? wins : losses);
        freshDeal = true;
    };
    flow.startUp();

    // The player keeps to one level: after a win moved the level on, they step back and START.
    const auto playAt = [&](int level) {
        while (flow.level() > level) {
            flow.levelDown();
        }
        while (flow.level() < level) {
            flow.levelUp();
        }
        flow.startGame();
        freshDeal = true;
    };

    model::SeededRandom choosing(7);
    constexpr int ClicksPerLevel = 3000;
    for (int level = 1; level <= 10; ++level) {
        playAt(level);
        ASSERT_EQ(flow.board().N, level + 4);
        std::vector<model::Command> solution;
        int deals = 0;
        for (int k = 0; k < ClicksPerLevel; ++k) {
            // Random clicks never sort a rod, so on level 1 every other game is played by a
            // solver, to bring wins, with their saves and level steps, into the mix.
            if (freshDeal && flow.level() != level) {
                playAt(level);
            }
            if (freshDeal && flow.board().N == 5 && deals++ % 2 == 0) {
                solution = pellora::test_support::shortestWin(flow.board()).value_or(solution);
            }
            freshDeal = false;
            model::Command command;
            if (!solution.empty()) {
                command = solution.front();
                solution.erase(solution.begin());
            } else {
                command = static_cast<model::Command>(choosing.random(6));
            }
            flow.press(command);
            SCOPED_TRACE("level " + std::to_string(level) + ", click " + std::to_string(k));
            ASSERT_EQ(model::test_support::boardFault(flow.board()), "");
            ASSERT_EQ(viewFault(screen, flow.board()), "");
            ASSERT_TRUE(screen.arrowsEnabled);
            ASSERT_EQ(screen.leds[LedValue::ClicksLeft], flow.clicksLeft());
            ASSERT_EQ(screen.leds[LedValue::Level], flow.level());
            ASSERT_EQ(screen.leds[LedValue::Score], flow.score());
            ASSERT_GE(flow.clicksLeft(), 1);  // a game at 0 clicks is over and dealt again
            ASSERT_LE(flow.clicksLeft(), model::clickAllowance(flow.board().N));
        }
    }
    EXPECT_GT(wins, 20);
    EXPECT_GT(losses, 100);
    EXPECT_EQ(test_support::readBytes(dir.file(progressfile::ProgressFileName)),
              progress::progressText({10, flow.highestScore()}));
}

}  // namespace
}  // namespace pellora::game
