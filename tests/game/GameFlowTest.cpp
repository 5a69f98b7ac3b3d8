/*
 * Plays GameFlow through start-up, level buttons, arrow presses, wins and losses, and compares the
 * exact calls it makes on a recording screen and the bytes it leaves in the progress file. The
 * fixture gives each test its own folder, a platform placed in that folder, a file-backed store
 * and one Rig. Late positions are written straight into the flow after startUp, which would
 * otherwise replace them with its own deal. Tests about file permissions play in a child process
 * and send back text, because what the child changes in its objects never reaches the parent.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "game/GameFlow.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/desktop/progressfile/ProgressFile.h"
#include "model/Deal.h"
#include "model/Outcome.h"
#include "tests/game/AsPlayer.h"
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
using progressfile::FileProgressStore;
using progressfile::ProgressFileName;
using Calls = std::vector<std::string>;
using test_support::errorOf;
using test_support::readBytes;
using test_support::writeBytes;

// One game as the window would drive it, with a random source that always yields 0, so every
// deal is in order: SideRod 1, TopRod 2 4 6 …, BottomRod 3 5 7 ….
struct Rig {
    Rig(GamePlatform& platform, ProgressStore& progress)
        : flow(screen, platform, progress, random) {}

    // Declared before flow, which is built with references to both: members are constructed in
    // this order and destroyed in reverse, so the two outlive the flow that uses them.
    model::test_support::ScriptedRandom random;
    test_support::RecordingScreen screen;
    GameFlow flow;
};

// Puts the game one B2_left away from a sorted BottomRod at n tapes.
void oneClickFromWinning(GameFlow& flow, int n, int clicksLeft) {
    // For n = 5, tapes 1 to 4 lie on BottomRod and tape 5 waits in the lower place, from where
    // LowerRowLeft pushes it onto the rod.
    model::test_support::BoardLayout layout{.n = n, .lower = n};
    for (int tape = 1; tape < n; ++tape) {
        layout.bottom.push_back(tape);
    }
    GameFlowProbe::board(flow) = model::test_support::makeBoard(layout);
    // The count before the winning press, which spends one itself: passing 41 scores the win with
    // 40 clicks left.
    GameFlowProbe::setClicksLeft(flow, clicksLeft);
}

// Holds an exclusive lock on a file, as another program would, until released.
class HeldLock {
  public:
    // flock ties a lock to one opening of the file, not to the process, so a second opening in
    // this same test still finds it locked.
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release() {
        // Closing the only descriptor drops the lock. Setting it to -1 lets the destructor run
        // after an explicit release without closing a number that may by then belong to another
        // file.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

class GameFlowTest : public ::testing::Test {
  protected:
    std::string progressPath() const { return dir.file(ProgressFileName); }
    std::string cue(const std::string& name) const {
        return "playSound " + dir.path() + "/" + name;
    }
    // The file has two lines, the unlocked level and then the highest score, each ended by CR LF.
    // It has to be written before startUp, which reads it.
    void startWith(const std::string& progress) {
        writeBytes(progressPath(), progress);
        flow.startUp();
    }
    std::size_t mark() const { return screen.calls.size(); }
    Calls callsSince(std::size_t from) const { return screen.callsSince(from); }

    // The order matters: platform and progress take their paths from dir, rig takes both, and the
    // two references at the end point into rig. dir is destroyed last, when nothing uses the
    // folder any more.
    test_support::TempDir dir;
    test_support::FakePlatform platform{dir.path() + "/pellora"};
    FileProgressStore progress{dir.path(), {}};
    Rig rig{platform, progress};
    test_support::RecordingScreen& screen = rig.screen;
    GameFlow& flow = rig.flow;
};

TEST_F(GameFlowTest, FirstStartDealsLevelOneAndCreatesTheProgressFile) {
    flow.startUp();
    // With random numbers of 0 and no file, the calls are fully determined. The statuses come last
    // because the progress is read only after the first game is dealt.
    EXPECT_EQ(screen.calls,
              (Calls{"fillBoardWithBackground", "setTargetStripTapes 5", "loadBackground bg1.jpg",
                     "showDeal 5", "showStatus UnlockedLevels 1", "showStatus HighestScore 100"}));
    EXPECT_EQ(rig.random.seeds, std::vector<std::uint64_t>{1234});
    EXPECT_EQ(GameFlowProbe::programFolder(flow), dir.path());
    EXPECT_EQ(readBytes(progressPath()), "1\r\n100\r\n");
    // In the games checked here, level L is played with L + 4 tapes and ten clicks per tape: 5 and
    // 50 now, 8 and 80 at level 4.
    EXPECT_EQ(flow.board().N, 5);
    EXPECT_EQ(flow.clicksLeft(), 50);
    EXPECT_EQ(flow.level(), 1);
    EXPECT_EQ(flow.score(), 2342);
    EXPECT_EQ(flow.unlockedLevels(), 1);
    EXPECT_EQ(flow.highestScore(), 100);

    const std::size_t before = mark();
    flow.levelUp();
    EXPECT_EQ(callsSince(before), Calls{});
    EXPECT_EQ(flow.level(), 1);
}

TEST_F(GameFlowTest, PreparingTheStartUpPreparesOnlyTheFirstGamesBackground) {
    // Level 4 is unlocked, but the first game is always level 1's.
    writeBytes(progressPath(), "4\r\n5000\r\n");
    flow.prepareStartUp();
    EXPECT_EQ(screen.calls, (Calls{"setTargetStripTapes 5", "prepareBackground bg1.jpg"}));
    // The preparation leaves the game itself untouched: the random source is unseeded, the board
    // has no tapes, and the unlocked level is still 0 although the file says 4.
    EXPECT_TRUE(rig.random.seeds.empty());
    EXPECT_EQ(flow.unlockedLevels(), 0);
    EXPECT_EQ(flow.board().N, 0);
}

TEST_F(GameFlowTest, TheProgressStoredWhilePreparingIsTheOneTheStartUpShows) {
    // A first run: the preparation stores the first progress, which waits for the disk.
    flow.prepareStartUp();
    EXPECT_EQ(readBytes(progressPath()), "1\r\n100\r\n");
    EXPECT_EQ(flow.unlockedLevels(), 0);
    // Read once, ahead: a change to the file since then is not read again.
    writeBytes(progressPath(), "4\r\n5000\r\n");
    flow.startUp();
    // startUp runs its whole sequence even when prepared, which is why the strip is set twice. The
    // statuses show the values stored ahead, 1 and 100, not the 4 and 5000 written since.
    EXPECT_EQ(screen.calls,
              (Calls{"setTargetStripTapes 5", "prepareBackground bg1.jpg", "fillBoardWithBackground",
                     "setTargetStripTapes 5", "loadBackground bg1.jpg", "showDeal 5",
                     "showStatus UnlockedLevels 1", "showStatus HighestScore 100"}));
    EXPECT_EQ(flow.unlockedLevels(), 1);
}

TEST_F(GameFlowTest, APreparedStartUpFailsWhereAndAsAnUnpreparedOneDoes) {
    // A malformed file: raised by the start-up where it reads the progress, the value before
    // the bad one kept.
    writeBytes(progressPath(), "3\r\nabc\r\n");
    // Preparing must not throw; the error surfaces from startUp, after the first game is dealt,
    // just as in the unprepared start-up tested below.
    EXPECT_NO_THROW(flow.prepareStartUp());
    EXPECT_EQ(errorOf([&] { flow.startUp(); }),
              "EConvertError: 'abc' is not a valid integer value");
    EXPECT_EQ(screen.calls.back(), "showDeal 5");
    EXPECT_EQ(flow.unlockedLevels(), 3);

    // A missing first background stops the start-up before the progress, which is not read
    // ahead either: no file is made.
    std::filesystem::remove(progressPath());
    test_support::RecordingScreen otherScreen;
    otherScreen.missingBackgrounds = {"bg1.jpg"};
    GameFlow other(otherScreen, platform, progress, rig.random);
    EXPECT_NO_THROW(other.prepareStartUp());
    EXPECT_EQ(errorOf([&] { other.startUp(); }), "Exception: Cannot open file bg1.jpg");
    EXPECT_TRUE(dir.entries().empty());
    EXPECT_EQ(other.unlockedLevels(), 0);
}

TEST_F(GameFlowTest, SavedProgressSetsTheLevelForTheNextStartNotTheFirstGame) {
    startWith("4\r\n5000\r\n");
    EXPECT_EQ(screen.calls, (Calls{"fillBoardWithBackground", "setTargetStripTapes 5",
                                   "loadBackground bg1.jpg", "showDeal 5", "showLedValue Level 4",
                                   "showStatus UnlockedLevels 4", "showStatus HighestScore 5000"}));
    EXPECT_EQ(flow.board().N, 5);
    // The background is the game in play's, not the level shown.
    EXPECT_EQ(flow.backgroundFileName(), "bg1.jpg");

    const std::size_t before = mark();
    // Only now does the unlocked level take effect: 8 tapes, bg4.jpg and 80 clicks. The start-up
    // merely moved the Level display to 4 over a game of 5 tapes.
    flow.startGame();
    EXPECT_EQ(callsSince(before), (Calls{"setTargetStripTapes 8", "loadBackground bg4.jpg",
                                         "showLedValue ClicksLeft 80", "showDeal 8"}));
    EXPECT_EQ(flow.backgroundFileName(), "bg4.jpg");
    EXPECT_EQ(readBytes(progressPath()), "4\r\n5000\r\n");
}

TEST_F(GameFlowTest, AMissingFirstBackgroundStopsTheStartUpBeforeTheProgressFile) {
    screen.missingBackgrounds = {"bg1.jpg"};
    EXPECT_EQ(errorOf([&] { flow.startUp(); }), "Exception: Cannot open file bg1.jpg");
    EXPECT_EQ(screen.calls, (Calls{"fillBoardWithBackground", "setTargetStripTapes 5",
                                   "loadBackground bg1.jpg"}));
    EXPECT_TRUE(dir.entries().empty());
    // N is set before the background is loaded, so it is 5 although the rods are still empty. The
    // unlocked level of 0 shows that the start-up never got as far as the progress.
    EXPECT_EQ(flow.board().N, 5);
    EXPECT_EQ(flow.board().TopRod.count + flow.board().BottomRod.count, 0);
    EXPECT_EQ(flow.level(), 1);
    EXPECT_EQ(flow.unlockedLevels(), 0);
}

TEST_F(GameFlowTest, AMalformedProgressFileKeepsWhatWasReadAndStopsTheStartUp) {
    writeBytes(progressPath(), "3\r\nabc\r\n");
    EXPECT_EQ(errorOf([&] { flow.startUp(); }),
              "EConvertError: 'abc' is not a valid integer value");
    EXPECT_EQ(screen.calls.back(), "showDeal 5");
    // The first line is taken over before the second is parsed. The Level display moves only after
    // both lines are good, so it stays at 1.
    EXPECT_EQ(flow.unlockedLevels(), 3);
    EXPECT_EQ(flow.level(), 1);
}

TEST_F(GameFlowTest, StartWithAMissingBackgroundLeavesThePreviousGameInPlay) {
    startWith("4\r\n0\r\n");
    screen.missingBackgrounds = {"bg4.jpg"};
    const model::Board previous = flow.board();
    std::size_t before = mark();
    EXPECT_EQ(errorOf([&] { flow.startGame(); }), "Exception: Cannot open file bg4.jpg");
    EXPECT_EQ(callsSince(before), (Calls{"setTargetStripTapes 8", "loadBackground bg4.jpg"}));
    EXPECT_EQ(flow.board().N, 8);
    // The failed start had already set N to 8, but moved no tape and left the 50 clicks alone, so
    // the expected board is the old one with just N replaced.
    EXPECT_TRUE(model::test_support::sameBoard(flow.board(), [&] {
        model::Board expected = previous;
        expected.N = 8;
        return expected;
    }()));
    EXPECT_EQ(flow.clicksLeft(), 50);

    flow.levelDown();
    before = mark();
    flow.startGame();
    EXPECT_EQ(callsSince(before), (Calls{"setTargetStripTapes 7", "loadBackground bg3.jpg",
                                         "showLedValue ClicksLeft 70", "showDeal 7"}));
}

TEST_F(GameFlowTest, LevelButtonsStepWithinTheUnlockedRangeAndNeverDeal) {
    startWith("3\r\n0\r\n");
    const std::size_t before = mark();
    flow.levelUp();  // already at the unlocked level
    for (int k = 0; k < 3; ++k) {
        flow.levelDown();  // the third finds level 1
    }
    flow.levelUp();
    // Five presses make three calls: 3 to 2, 2 to 1 and 1 to 2. A press at either end of the range
    // draws nothing.
    EXPECT_EQ(callsSince(before),
              (Calls{"showLedValue Level 2", "showLedValue Level 1", "showLedValue Level 2"}));
    EXPECT_EQ(flow.level(), 2);
    EXPECT_EQ(flow.board().N, 5);
}

TEST_F(GameFlowTest, ArrowsRunTheirStepsInOrderAndLiftArrowsOnlyWhenATapeMoves) {
    struct Case {
        std::string name;
        std::vector<Command> before;
        Command command;
        Calls calls;  // with "<cue>" standing for the cue's full path
    };
    // A horizontal arrow costs a click even with nothing to move, so 50 becomes 49. A lift arrow
    // that cannot move a tape returns before the arrows are switched off, costs nothing and makes
    // no call. Cases with one earlier press start from 49 and end at 48.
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
            // A new Rig for every run gives each case the same fresh deal and 50 clicks. No case
            // wins, so the shared progress file carries nothing from one to the next.
            Rig game(platform, progress);
            game.screen.soundOn = soundOn;
            game.flow.startUp();
            for (const Command command : c.before) {
                game.flow.press(command);
            }
            const std::size_t before = game.screen.calls.size();
            game.flow.press(c.command);
            Calls expected;
            for (const std::string& call : c.calls) {
                if (!call.starts_with('<')) {
                    expected.push_back(call);
                } else if (soundOn) {
                    // Strips the angle brackets: "<3.wav>" has 7 characters, and the 5 from index
                    // 1 are "3.wav". With sound off the cue is left out of the expected calls.
                    expected.push_back(cue(call.substr(1, call.size() - 2)));
                }
            }
            EXPECT_EQ(game.screen.callsSince(before), expected) << "sound on: " << soundOn;
        }
    }
}

TEST_F(GameFlowTest, RunningOutOfClicksLosesAndDealsAgainAtTheLevelShown) {
    startWith("4\r\n1000\r\n");
    flow.levelDown();
    flow.levelDown();  // level 2 shown while the level-1 game goes on
    // The upper place is empty, so each press moves nothing and just spends a click: 50 - 49
    // leaves 1.
    for (int k = 0; k < 49; ++k) {
        flow.press(Command::UpperRowLeft);
    }
    EXPECT_EQ(flow.clicksLeft(), 1);
    const std::size_t before = mark();
    flow.press(Command::UpperRowLeft);
    // The losing press finishes like an ordinary one, arrows back on, before the cue and the
    // notice. The next game then follows the level shown, 2, with 6 tapes and 60 clicks.
    EXPECT_EQ(callsSince(before),
              (Calls{"setHorizontalArrowsEnabled 0", cue("1.wav"), "showLedValue ClicksLeft 0",
                     "setHorizontalArrowsEnabled 1", cue("oooh.wav"), "showNotice SORRY, YOU LOST",
                     "setTargetStripTapes 6", "loadBackground bg2.jpg",
                     "showLedValue ClicksLeft 60", "showDeal 6"}));
    EXPECT_EQ(flow.score(), 2342);
    EXPECT_EQ(flow.unlockedLevels(), 4);
    EXPECT_EQ(flow.highestScore(), 1000);
    EXPECT_EQ(readBytes(progressPath()), "4\r\n1000\r\n");
}

TEST_F(GameFlowTest, ALossWhoseNextGameCannotStartLeavesTheLostBoard) {
    flow.startUp();
    // Moves tape 1 off SideRod. Since a new deal is identical to the first one here, an untouched
    // board could not show whether the flow had dealt again.
    flow.press(Command::LowerRowLeft);
    GameFlowProbe::setClicksLeft(flow, 1);
    screen.missingBackgrounds = {"bg1.jpg"};
    const model::Board lost = flow.board();
    EXPECT_EQ(errorOf([&] { flow.press(Command::UpperRowLeft); }), "Exception: Cannot open file bg1.jpg");
    EXPECT_EQ(
        Calls(screen.calls.end() - 3, screen.calls.end()),
        (Calls{"showNotice SORRY, YOU LOST", "setTargetStripTapes 5", "loadBackground bg1.jpg"}));
    EXPECT_TRUE(model::test_support::sameBoard(flow.board(), lost));
    EXPECT_EQ(flow.clicksLeft(), 0);
}

// The whole way from a real deal: the shortest solution of the level-1 deal, played click by
// click, wins on its last click.
TEST_F(GameFlowTest, PlayingTheFirstDealToTheEndWinsAndMovesOn) {
    flow.startUp();
    const auto solution = pellora::test_support::shortestWin(flow.board());
    ASSERT_TRUE(solution.has_value());
    // Stops one short of the end, so that the winning press can be watched by itself. Writing k +
    // 1 < size() keeps the unsigned arithmetic from wrapping.
    for (std::size_t k = 0; k + 1 < solution->size(); ++k) {
        flow.press((*solution)[k]);
    }
    const int clicksLeft = 50 - static_cast<int>(solution->size());
    const auto score = std::to_string(model::winScore(5, clicksLeft));
    std::string fileWhileNoticeOpen;
    // Runs inside the last press, while the notice is open, and catches the file as it is then:
    // the old values, because the save comes after the notice.
    screen.onNotice = [&](const std::string&) { fileWhileNoticeOpen = readBytes(progressPath()); };

    const std::size_t before = mark();
    flow.press(solution->back());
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
    // In the first case the press takes 21 clicks to 20; 7 tapes then score 1360, which beats
    // 1000, and Level steps from 3 to 4, which unlocks 4 and deals 8 tapes. With 1 click left the
    // win is checked before the loss and scores 20. In the last case a level-10 game is won while
    // 8 is shown: Level stays at 8, and the next game has 8 + 4 = 12 tapes.
    const std::vector<Case> cases{
        {"level 3 with 20 clicks left", "3\r\n1000\r\n", 7, 3, 21, 1360, 4, 4, 1360, 8},
        {"level 10 stays at 10", "10\r\n50000\r\n", 14, 10, 101, 42100, 10, 10, 50000, 14},
        {"a stepped-down win unlocks nothing", "7\r\n1000\r\n", 6, 2, 31, 2150, 3, 7, 2150, 7},
        {"the last click wins rather than loses", "1\r\n5000\r\n", 5, 1, 1, 20, 2, 2, 5000, 6},
        {"level stepped during a level-10 game", "10\r\n100\r\n", 14, 8, 11, 4210, 8, 10, 4210, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig game(platform, progress);
        writeBytes(progressPath(), c.progress);
        game.flow.startUp();
        // Set after startUp, which puts Level at the unlocked value from the file.
        GameFlowProbe::setLevel(game.flow, c.levelShown);
        oneClickFromWinning(game.flow, c.n, c.clicksBefore);

        game.flow.press(Command::LowerRowLeft);
        EXPECT_EQ(game.flow.score(), c.score);
        EXPECT_EQ(game.flow.level(), c.level);
        EXPECT_EQ(game.flow.unlockedLevels(), c.unlocked);
        EXPECT_EQ(game.flow.highestScore(), c.highest);
        EXPECT_EQ(game.flow.board().N, c.nextN);
        EXPECT_EQ(game.flow.clicksLeft(), model::clickAllowance(c.nextN));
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
    Rig a(platform, progress);
    Rig b(platform, progress);
    a.flow.startUp();
    b.flow.startUp();

    GameFlowProbe::setLevel(b.flow, 2);
    oneClickFromWinning(b.flow, 6, 31);
    b.flow.press(Command::LowerRowLeft);
    ASSERT_EQ(readBytes(progressPath()), "3\r\n2150\r\n");

    GameFlowProbe::setLevel(a.flow, 1);
    // Scores 250 in a game that still takes 2000 for the best, since it read the file before the
    // other saved. Neither number may replace the 2150.
    oneClickFromWinning(a.flow, 5, 11);
    a.flow.press(Command::LowerRowLeft);
    EXPECT_EQ(a.flow.score(), 250);
    EXPECT_EQ(readBytes(progressPath()), "3\r\n2150\r\n");
    EXPECT_EQ(a.screen.status[StatusLabel::HighestScore], "2000");

    GameFlowProbe::setLevel(a.flow, 3);
    // This win unlocks 4 but scores just 1360, so the file ends up with the level from one game
    // and the score from the other.
    oneClickFromWinning(a.flow, 7, 21);
    a.flow.press(Command::LowerRowLeft);
    EXPECT_EQ(a.flow.score(), 1360);
    EXPECT_EQ(readBytes(progressPath()), "4\r\n2150\r\n");
    EXPECT_EQ(a.flow.unlockedLevels(), 4);
    EXPECT_EQ(a.flow.highestScore(), 2000);
}

TEST_F(GameFlowTest, AFailedSaveAfterAWinShowsTheNewValuesButDealsNothing) {
    flow.startUp();
    // A folder in the file's place makes the save fail for root too, whom permission bits would
    // not stop. The 21 expected below is EISDIR on Linux, which has no text of its own.
    ASSERT_EQ(::unlink(progressPath().c_str()), 0);
    ASSERT_EQ(::mkdir(progressPath().c_str(), 0777), 0);  // nothing can be written there
    oneClickFromWinning(flow, 5, 41);

    const std::size_t before = mark();
    EXPECT_EQ(errorOf([&] { flow.press(Command::LowerRowLeft); }), "EInOutError 21: I/O error 21");
    const Calls calls = callsSince(before);
    EXPECT_EQ(calls.end()[-3], "showNotice CONGRATULATIONS!!!");
    EXPECT_EQ(calls.end()[-1], "showStatus HighestScore 3340");
    EXPECT_TRUE(model::isWon(flow.board()));
    EXPECT_EQ(flow.level(), 2);

    flow.startGame();
    EXPECT_EQ(flow.board().N, 6);
}

TEST_F(GameFlowTest, AReadOnlyProgressFileFailsTheSaveAfterAWinForAPlayer) {
    flow.startUp();
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(progressPath().c_str(), 0444);
    // Root would ignore the read-only mode, so the win is played by the child as an ordinary user.
    // The folder is open to all, which leaves the file's own mode as what refuses the write.
    const std::string outcome = test_support::runInChild([&] {
        oneClickFromWinning(flow, 5, 41);
        return errorOf([&] { flow.press(Command::LowerRowLeft); }) +
               " / dealt: " + std::to_string(flow.board().N);
    });
    EXPECT_EQ(outcome, "EInOutError 5: File access denied / dealt: 5");
    EXPECT_EQ(readBytes(progressPath()), "1\r\n100\r\n");
}

// A system install where root once played: root's progress file stands beside the program, yet
// a player keeps their own in their own folder.
TEST_F(GameFlowTest, APlayerKeepsProgressInTheirOwnFolderBesideASystemInstall) {
    writeBytes(progressPath(), "10\r\n99999\r\n");
    ::chmod(dir.path().c_str(), 0777);
    ASSERT_EQ(::mkdir(dir.file("home").c_str(), 0700), 0);
    ::chmod(dir.file("home").c_str(), 0777);
    const std::string ownFile = dir.file("home/.local/share/pellora/pellora.hs");
    FileProgressStore ownProgress(dir.path(), dir.file("home/.local/share/pellora/"));
    Rig game(platform, ownProgress);
    ::chmod(dir.path().c_str(), 0755);  // a system install: the program's folder is not theirs

    // startUp runs in the child as well, so that the player's file is created, and owned, by the
    // ordinary user.
    const std::string outcome = test_support::runInChild([&] {
        const std::string started = errorOf([&] { game.flow.startUp(); });
        const std::string firstRun = readBytes(ownFile);
        oneClickFromWinning(game.flow, 5, 41);
        const std::string won = errorOf([&] { game.flow.press(Command::LowerRowLeft); });
        return started + "|" + firstRun + "|" + won + "|" + readBytes(ownFile);
    });
    // Two empty parts mean that neither the start nor the win raised an error. The first run
    // begins at 1 and 100, not with root's 10 and 99999.
    EXPECT_EQ(outcome, "|1\r\n100\r\n||2\r\n3340\r\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"home", "pellora.hs"}));
    EXPECT_EQ(readBytes(progressPath()), "10\r\n99999\r\n");
}


// The program may end while "CONGRATULATIONS!!!" is open (the session closes, the X server goes
// away); on its way out it saves what the win raised, though the file stays as it was for as
// long as the notice is merely open.
TEST_F(GameFlowTest, AWinsValuesAreSavedOnTheWayOutWhileItsNoticeIsOpen) {
    flow.startUp();
    oneClickFromWinning(flow, 5, 41);
    std::string whileOpen;
    std::string onTheWayOut;
    screen.onNotice = [&](const std::string&) {
        whileOpen = readBytes(progressPath());
        // Called from within press: the win must have raised its values before it opens the
        // notice, or there would be nothing to save here.
        flow.saveUnsavedProgress();
        onTheWayOut = readBytes(progressPath());
    };
    flow.press(Command::LowerRowLeft);
    EXPECT_EQ(whileOpen, "1\r\n100\r\n");
    EXPECT_EQ(onTheWayOut, "2\r\n3340\r\n");
    EXPECT_EQ(readBytes(progressPath()), "2\r\n3340\r\n");
}

// Another program holds the file locked: the save gives up after its bound, the next game is
// dealt all the same, and then the error is raised for the error box. The values wait for the
// next save, or the program's end.
TEST_F(GameFlowTest, AWinWhoseFileIsLockedDealsOnAndSavesLater) {
    flow.startUp();
    oneClickFromWinning(flow, 5, 41);
    // Locked only after startUp, which has to create the file first.
    HeldLock held(progressPath());

    EXPECT_EQ(errorOf([&] { flow.press(Command::LowerRowLeft); }), "EInOutError 32: I/O error 32");
    // Unlike a save that fails on a folder, where nothing is dealt, a locked file does not hold up
    // the next game.
    EXPECT_EQ(screen.calls.back(), "showDeal 6");
    EXPECT_EQ(flow.highestScore(), 3340);
    EXPECT_EQ(readBytes(progressPath()), "1\r\n100\r\n");

    held.release();
    flow.saveUnsavedProgress();
    EXPECT_EQ(readBytes(progressPath()), "2\r\n3340\r\n");
}

// A notice that cannot be shown (its font gone, no memory left) still lets the win be saved
// and the next game be dealt; its error comes afterwards.
TEST_F(GameFlowTest, ANoticeThatCannotBeShownStopsNeitherTheSaveNorTheNextGame) {
    flow.startUp();
    screen.onNotice = [](const std::string&) { throw Exception("Cannot load the message font"); };

    oneClickFromWinning(flow, 5, 41);
    EXPECT_EQ(errorOf([&] { flow.press(Command::LowerRowLeft); }),
              "Exception: Cannot load the message font");
    EXPECT_EQ(readBytes(progressPath()), "2\r\n3340\r\n");
    EXPECT_EQ(screen.calls.back(), "showDeal 6");

    // The same for a loss, in the level-2 game just dealt. A count of 60 afterwards proves the new
    // deal, since the press alone would leave 0.
    GameFlowProbe::setClicksLeft(flow, 1);
    EXPECT_EQ(errorOf([&] { flow.press(Command::UpperRowLeft); }),
              "Exception: Cannot load the message font");
    EXPECT_EQ(screen.calls.back(), "showDeal 6");
    EXPECT_EQ(flow.clicksLeft(), 60);
}

}  // namespace
}  // namespace pellora::game
