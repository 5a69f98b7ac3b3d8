#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "game/GameFlow.h"
#include "model/Deal.h"
#include "model/Outcome.h"
#include "tests/game/AsPlayer.h"
#include "tests/game/Click.h"
#include "tests/game/ErrorOf.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/GameFlowProbe.h"
#include "tests/game/RecordingScreen.h"
#include "tests/game/TempDir.h"
#include "tests/model/BoardLayout.h"
#include "tests/model/ScriptedRandom.h"
#include "tests/support/BoardSolver.h"

namespace pellora::game {
namespace {

using model::Command;
using Calls = std::vector<std::string>;
using testing::errorOf;
using testing::readBytes;
using testing::writeBytes;

// One game as the window would drive it, with a random source that always yields 0, so every
// deal is in order: SideRod 1, TopRod 2 4 6 …, BottomRod 3 5 7 ….
struct Rig {
    explicit Rig(GamePlatform& platform) : flow(screen, platform, random) {}

    model::testing::ScriptedRandom random;
    testing::RecordingScreen screen;
    GameFlow flow;
};

// Puts the game one B2_left away from a sorted BottomRod at n tapes.
void oneClickFromWinning(GameFlow& flow, int n, int clicksLeft) {
    model::testing::BoardLayout layout{.n = n, .lower = n};
    for (int tape = 1; tape < n; ++tape) {
        layout.bottom.push_back(tape);
    }
    GameFlowProbe::board(flow) = model::testing::makeBoard(layout);
    GameFlowProbe::setClicksLeft(flow, clicksLeft);
}

class GameFlowTest : public ::testing::Test {
  protected:
    std::string progressPath() const { return dir.file(ProgressFileName); }
    std::string cue(const std::string& name) const {
        return "playSound " + dir.path() + "/" + name;
    }
    void startWith(const std::string& progress) {
        writeBytes(progressPath(), progress);
        flow.FormActivate();
    }
    std::size_t mark() const { return screen.calls.size(); }
    Calls callsSince(std::size_t from) const { return screen.callsSince(from); }

    testing::TempDir dir;
    testing::FakePlatform platform{dir.path() + "/pellora"};
    Rig rig{platform};
    testing::RecordingScreen& screen = rig.screen;
    GameFlow& flow = rig.flow;
};

TEST_F(GameFlowTest, FirstStartDealsLevelOneAndCreatesTheProgressFile) {
    flow.FormActivate();
    EXPECT_EQ(screen.calls,
              (Calls{"fillBoardWithBackground", "setTargetStripTapes 5", "loadBackground bg1.jpg",
                     "showDeal 5", "showStatus UnlockedLevels 1", "showStatus HighestScore 100"}));
    EXPECT_EQ(rig.random.seeds, std::vector<std::uint64_t>{1234});
    EXPECT_EQ(GameFlowProbe::programDir(flow), dir.path() + "/");
    EXPECT_EQ(readBytes(progressPath()), "1\r\n100\r\n");
    EXPECT_EQ(flow.board().N, 5);
    EXPECT_EQ(flow.ClicksLeft(), 50);
    EXPECT_EQ(flow.Level(), 1);
    EXPECT_EQ(flow.Score(), 2342);
    EXPECT_EQ(flow.UnlockedLevels(), 1);
    EXPECT_EQ(flow.HighestScore(), 100);

    const std::size_t before = mark();
    flow.SpeedButton2Click();
    EXPECT_EQ(callsSince(before), Calls{});
    EXPECT_EQ(flow.Level(), 1);
}

TEST_F(GameFlowTest, SavedProgressSetsTheLevelForTheNextStartNotTheFirstGame) {
    startWith("4\r\n5000\r\n");
    EXPECT_EQ(screen.calls, (Calls{"fillBoardWithBackground", "setTargetStripTapes 5",
                                   "loadBackground bg1.jpg", "showDeal 5", "showLedValue Level 4",
                                   "showStatus UnlockedLevels 4", "showStatus HighestScore 5000"}));
    EXPECT_EQ(flow.board().N, 5);

    const std::size_t before = mark();
    flow.B_startClick();
    EXPECT_EQ(callsSince(before), (Calls{"setTargetStripTapes 8", "loadBackground bg4.jpg",
                                         "showLedValue ClicksLeft 80", "showDeal 8"}));
    EXPECT_EQ(readBytes(progressPath()), "4\r\n5000\r\n");
}

TEST_F(GameFlowTest, AMissingFirstBackgroundStopsTheStartUpBeforeTheProgressFile) {
    screen.missingBackgrounds = {"bg1.jpg"};
    EXPECT_EQ(errorOf([&] { flow.FormActivate(); }), "Exception: Cannot open file bg1.jpg");
    EXPECT_EQ(screen.calls, (Calls{"fillBoardWithBackground", "setTargetStripTapes 5",
                                   "loadBackground bg1.jpg"}));
    EXPECT_TRUE(dir.entries().empty());
    EXPECT_EQ(flow.board().N, 5);
    EXPECT_EQ(flow.board().TopRod.count + flow.board().BottomRod.count, 0);
    EXPECT_EQ(flow.Level(), 1);
    EXPECT_EQ(flow.UnlockedLevels(), 0);
}

TEST_F(GameFlowTest, AMalformedProgressFileKeepsWhatWasReadAndStopsTheStartUp) {
    writeBytes(progressPath(), "3\r\nabc\r\n");
    EXPECT_EQ(errorOf([&] { flow.FormActivate(); }),
              "EConvertError: 'abc' is not a valid integer value");
    EXPECT_EQ(screen.calls.back(), "showDeal 5");
    EXPECT_EQ(flow.UnlockedLevels(), 3);
    EXPECT_EQ(flow.Level(), 1);
}

TEST_F(GameFlowTest, StartWithAMissingBackgroundLeavesThePreviousGameInPlay) {
    startWith("4\r\n0\r\n");
    screen.missingBackgrounds = {"bg4.jpg"};
    const model::Board previous = flow.board();
    std::size_t before = mark();
    EXPECT_EQ(errorOf([&] { flow.B_startClick(); }), "Exception: Cannot open file bg4.jpg");
    EXPECT_EQ(callsSince(before), (Calls{"setTargetStripTapes 8", "loadBackground bg4.jpg"}));
    EXPECT_EQ(flow.board().N, 8);
    EXPECT_TRUE(model::testing::sameBoard(flow.board(), [&] {
        model::Board expected = previous;
        expected.N = 8;
        return expected;
    }()));
    EXPECT_EQ(flow.ClicksLeft(), 50);

    flow.SpeedButton1Click();
    before = mark();
    flow.B_startClick();
    EXPECT_EQ(callsSince(before), (Calls{"setTargetStripTapes 7", "loadBackground bg3.jpg",
                                         "showLedValue ClicksLeft 70", "showDeal 7"}));
}

TEST_F(GameFlowTest, LevelButtonsStepWithinTheUnlockedRangeAndNeverDeal) {
    startWith("3\r\n0\r\n");
    const std::size_t before = mark();
    flow.SpeedButton2Click();  // already at the unlocked level
    for (int k = 0; k < 3; ++k) {
        flow.SpeedButton1Click();  // the third finds level 1
    }
    flow.SpeedButton2Click();
    EXPECT_EQ(callsSince(before),
              (Calls{"showLedValue Level 2", "showLedValue Level 1", "showLedValue Level 2"}));
    EXPECT_EQ(flow.Level(), 2);
    EXPECT_EQ(flow.board().N, 5);
}

TEST_F(GameFlowTest, ArrowsRunTheirStepsInOrderAndLiftArrowsOnlyWhenATapeMoves) {
    struct Case {
        std::string name;
        std::vector<Command> before;
        Command command;
        Calls calls;  // with "<cue>" standing for the cue's full path
    };
    const std::vector<Case> cases{
        {"B2_left takes from SideRod",
         {},
         Command::LowerRowLeft,
         {"setHorizontalArrowsEnabled 0", "placeTape 1 LowerSlot", "<3.wav>",
          "showLedValue ClicksLeft 49", "setHorizontalArrowsEnabled 1"}},
        {"B1_right takes from TopRod",
         {},
         Command::UpperRowRight,
         {"setHorizontalArrowsEnabled 0", "placeTape 4 UpperSlot", "<2.wav>",
          "showLedValue ClicksLeft 49", "setHorizontalArrowsEnabled 1"}},
        {"B2_right takes from BottomRod",
         {},
         Command::LowerRowRight,
         {"setHorizontalArrowsEnabled 0", "placeTape 5 LowerSlot", "<1.wav>",
          "showLedValue ClicksLeft 49", "setHorizontalArrowsEnabled 1"}},
        {"B1_left with nothing to move is still a click",
         {},
         Command::UpperRowLeft,
         {"setHorizontalArrowsEnabled 0", "<1.wav>", "showLedValue ClicksLeft 49",
          "setHorizontalArrowsEnabled 1"}},
        {"B3_down moves the upper tape",
         {Command::UpperRowRight},
         Command::LiftDown,
         {"setHorizontalArrowsEnabled 0", "placeTape 4 LowerSlot", "<3.wav>",
          "showLedValue ClicksLeft 48", "setHorizontalArrowsEnabled 1"}},
        {"B3_up moves the lower tape",
         {Command::LowerRowLeft},
         Command::LiftUp,
         {"setHorizontalArrowsEnabled 0", "placeTape 1 UpperSlot", "<2.wav>",
          "showLedValue ClicksLeft 48", "setHorizontalArrowsEnabled 1"}},
        {"B3_up with an empty lift does nothing at all", {}, Command::LiftUp, {}},
        {"B3_down with an empty lift does nothing at all", {}, Command::LiftDown, {}},
        {"B3_up with both places taken does nothing at all",
         {Command::UpperRowRight, Command::LowerRowLeft},
         Command::LiftUp,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool soundOn : {true, false}) {
            Rig game(platform);
            game.screen.soundOn = soundOn;
            game.flow.FormActivate();
            for (const Command command : c.before) {
                testing::click(game.flow, command);
            }
            const std::size_t before = game.screen.calls.size();
            testing::click(game.flow, c.command);
            Calls expected;
            for (const std::string& call : c.calls) {
                if (!call.starts_with('<')) {
                    expected.push_back(call);
                } else if (soundOn) {
                    expected.push_back(cue(call.substr(1, call.size() - 2)));
                }
            }
            EXPECT_EQ(game.screen.callsSince(before), expected) << "sound on: " << soundOn;
        }
    }
}

TEST_F(GameFlowTest, RunningOutOfClicksLosesAndDealsAgainAtTheLevelShown) {
    startWith("4\r\n1000\r\n");
    flow.SpeedButton1Click();
    flow.SpeedButton1Click();  // level 2 shown while the level-1 game goes on
    for (int k = 0; k < 49; ++k) {
        flow.B1_leftClick();
    }
    EXPECT_EQ(flow.ClicksLeft(), 1);
    const std::size_t before = mark();
    flow.B1_leftClick();
    EXPECT_EQ(callsSince(before),
              (Calls{"setHorizontalArrowsEnabled 0", cue("1.wav"), "showLedValue ClicksLeft 0",
                     "setHorizontalArrowsEnabled 1", cue("oooh.wav"), "showNotice SORRY, YOU LOST",
                     "setTargetStripTapes 6", "loadBackground bg2.jpg",
                     "showLedValue ClicksLeft 60", "showDeal 6"}));
    EXPECT_EQ(flow.Score(), 2342);
    EXPECT_EQ(flow.UnlockedLevels(), 4);
    EXPECT_EQ(flow.HighestScore(), 1000);
    EXPECT_EQ(readBytes(progressPath()), "4\r\n1000\r\n");
}

TEST_F(GameFlowTest, ALossWhoseNextGameCannotStartLeavesTheLostBoard) {
    flow.FormActivate();
    flow.B2_leftClick();
    GameFlowProbe::setClicksLeft(flow, 1);
    screen.missingBackgrounds = {"bg1.jpg"};
    const model::Board lost = flow.board();
    EXPECT_EQ(errorOf([&] { flow.B1_leftClick(); }), "Exception: Cannot open file bg1.jpg");
    EXPECT_EQ(
        Calls(screen.calls.end() - 3, screen.calls.end()),
        (Calls{"showNotice SORRY, YOU LOST", "setTargetStripTapes 5", "loadBackground bg1.jpg"}));
    EXPECT_TRUE(model::testing::sameBoard(flow.board(), lost));
    EXPECT_EQ(flow.ClicksLeft(), 0);
}

// The whole way from a real deal: the shortest solution of the level-1 deal, played click by
// click, wins on its last click.
TEST_F(GameFlowTest, PlayingTheFirstDealToTheEndWinsAndMovesOn) {
    flow.FormActivate();
    const auto solution = pellora::testing::shortestWin(flow.board());
    ASSERT_TRUE(solution.has_value());
    for (std::size_t k = 0; k + 1 < solution->size(); ++k) {
        testing::click(flow, (*solution)[k]);
    }
    const int clicksLeft = 50 - static_cast<int>(solution->size());
    const auto score = std::to_string(model::winScore(5, clicksLeft));
    std::string fileWhileNoticeOpen;
    screen.onNotice = [&](const std::string&) { fileWhileNoticeOpen = readBytes(progressPath()); };

    const std::size_t before = mark();
    testing::click(flow, solution->back());
    const Calls calls = callsSince(before);
    const Calls afterTheMove(calls.begin() + 3, calls.end());  // arrows off, place, cue
    EXPECT_EQ(afterTheMove,
              (Calls{"showLedValue ClicksLeft " + std::to_string(clicksLeft),
                     "setHorizontalArrowsEnabled 1", "showLedValue Score " + score,
                     "showLedValue Level 2", cue("cheering.wav"), "showNotice CONGRATULATIONS!!!",
                     "showStatus UnlockedLevels 2", "showStatus HighestScore " + score,
                     "setTargetStripTapes 6", "loadBackground bg2.jpg",
                     "showLedValue ClicksLeft 60", "showDeal 6"}));
    EXPECT_EQ(fileWhileNoticeOpen, "1\r\n100\r\n");
    EXPECT_EQ(readBytes(progressPath()), "2\r\n" + score + "\r\n");
}

TEST_F(GameFlowTest, AWinScoresRaisesTheLevelAndKeepsTheBestProgress) {
    struct Case {
        std::string name;
        std::string progress;  // the file at start-up
        int n;                 // tapes of the game being won
        int levelShown;        // Level at the moment of the win
        int clicksBefore;      // ClicksLeft before the winning click
        int score, level, unlocked, highest, nextN;
    };
    const std::vector<Case> cases{
        {"level 3 with 20 clicks left", "3\r\n1000\r\n", 7, 3, 21, 1360, 4, 4, 1360, 8},
        {"level 10 stays at 10", "10\r\n50000\r\n", 14, 10, 101, 42100, 10, 10, 50000, 14},
        {"a stepped-down win unlocks nothing", "7\r\n1000\r\n", 6, 2, 31, 2150, 3, 7, 2150, 7},
        {"the last click wins rather than loses", "1\r\n5000\r\n", 5, 1, 1, 20, 2, 2, 5000, 6},
        {"level stepped during a level-10 game", "10\r\n100\r\n", 14, 8, 11, 4210, 8, 10, 4210, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig game(platform);
        writeBytes(progressPath(), c.progress);
        game.flow.FormActivate();
        GameFlowProbe::setLevel(game.flow, c.levelShown);
        oneClickFromWinning(game.flow, c.n, c.clicksBefore);

        game.flow.B2_leftClick();
        EXPECT_EQ(game.flow.Score(), c.score);
        EXPECT_EQ(game.flow.Level(), c.level);
        EXPECT_EQ(game.flow.UnlockedLevels(), c.unlocked);
        EXPECT_EQ(game.flow.HighestScore(), c.highest);
        EXPECT_EQ(game.flow.board().N, c.nextN);
        EXPECT_EQ(game.flow.ClicksLeft(), model::clickAllowance(c.nextN));
        EXPECT_EQ(game.screen.status[StatusLabel::UnlockedLevels], std::to_string(c.unlocked));
        EXPECT_EQ(game.screen.status[StatusLabel::HighestScore], std::to_string(c.highest));
        EXPECT_EQ(readBytes(progressPath()),
                  std::to_string(c.unlocked) + "\r\n" + std::to_string(c.highest) + "\r\n");
    }
}

// Two games open on one file: a win saved by one must survive the other's later, lesser win.
// Each game goes on showing its own values; the file holds the larger of each line.
TEST_F(GameFlowTest, TwoGamesOnOneFileNeverLowerIt) {
    writeBytes(progressPath(), "3\r\n2000\r\n");
    Rig a(platform);
    Rig b(platform);
    a.flow.FormActivate();
    b.flow.FormActivate();

    GameFlowProbe::setLevel(b.flow, 2);
    oneClickFromWinning(b.flow, 6, 31);
    b.flow.B2_leftClick();
    ASSERT_EQ(readBytes(progressPath()), "3\r\n2150\r\n");

    GameFlowProbe::setLevel(a.flow, 1);
    oneClickFromWinning(a.flow, 5, 11);
    a.flow.B2_leftClick();
    EXPECT_EQ(a.flow.Score(), 250);
    EXPECT_EQ(readBytes(progressPath()), "3\r\n2150\r\n");
    EXPECT_EQ(a.screen.status[StatusLabel::HighestScore], "2000");

    GameFlowProbe::setLevel(a.flow, 3);
    oneClickFromWinning(a.flow, 7, 21);
    a.flow.B2_leftClick();
    EXPECT_EQ(a.flow.Score(), 1360);
    EXPECT_EQ(readBytes(progressPath()), "4\r\n2150\r\n");
    EXPECT_EQ(a.flow.UnlockedLevels(), 4);
    EXPECT_EQ(a.flow.HighestScore(), 2000);
}

TEST_F(GameFlowTest, AFailedSaveAfterAWinShowsTheNewValuesButDealsNothing) {
    flow.FormActivate();
    ASSERT_EQ(::unlink(progressPath().c_str()), 0);
    ASSERT_EQ(::mkdir(progressPath().c_str(), 0777), 0);  // nothing can be written there
    oneClickFromWinning(flow, 5, 41);

    const std::size_t before = mark();
    EXPECT_EQ(errorOf([&] { flow.B2_leftClick(); }), "EInOutError 21: I/O error 21");
    const Calls calls = callsSince(before);
    EXPECT_EQ(calls.end()[-3], "showNotice CONGRATULATIONS!!!");
    EXPECT_EQ(calls.end()[-1], "showStatus HighestScore 3340");
    EXPECT_TRUE(model::isWon(flow.board()));
    EXPECT_EQ(flow.Level(), 2);

    flow.B_startClick();
    EXPECT_EQ(flow.board().N, 6);
}

TEST_F(GameFlowTest, AReadOnlyProgressFileFailsTheSaveAfterAWinForAPlayer) {
    flow.FormActivate();
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(progressPath().c_str(), 0444);
    const std::string outcome = testing::runInChild([&] {
        oneClickFromWinning(flow, 5, 41);
        return errorOf([&] { flow.B2_leftClick(); }) +
               " / dealt: " + std::to_string(flow.board().N);
    });
    EXPECT_EQ(outcome, "EInOutError 5: File access denied / dealt: 5");
    EXPECT_EQ(readBytes(progressPath()), "1\r\n100\r\n");
}

TEST_F(GameFlowTest, APlayerWhoMayNotWriteBesideTheProgramKeepsProgressInTheirOwnFolder) {
    ::chmod(dir.path().c_str(), 0777);
    ASSERT_EQ(::mkdir(dir.file("home").c_str(), 0700), 0);
    ::chmod(dir.file("home").c_str(), 0777);
    const std::string ownFile = dir.file("home/.local/share/pellora/pellora.hs");
    platform.setPlayerDataFolder(dir.file("home/.local/share/pellora/"));
    ::chmod(dir.path().c_str(), 0555);  // a system install: the program's folder is not theirs

    const std::string outcome = testing::runInChild([&] {
        const std::string started = errorOf([&] { flow.FormActivate(); });
        const std::string firstRun = readBytes(ownFile);
        oneClickFromWinning(flow, 5, 41);
        const std::string won = errorOf([&] { flow.B2_leftClick(); });
        return started + "|" + firstRun + "|" + won + "|" + readBytes(ownFile);
    });
    EXPECT_EQ(outcome, "|1\r\n100\r\n||2\r\n3340\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"home"});
}

}  // namespace
}  // namespace pellora::game
