/*
 * Drives the real main window with a long, repeatable stream of random events and checks after
 * each one that the window, the game and the progress file agree. The fixture builds the window on
 * a temporary folder, and feed() is the one way events reach it, so clicks and planned wins are
 * checked like random input. Planned wins are mixed in at fixed intervals, since random clicking
 * can't be relied on to sort a board. Counters gathered on the way show at the end that the stream
 * really reached wins, losses, sounds and deals of many sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RunGame.h"
#include "assets/EmbeddedJpegs.h"
#include "hosts/desktop/SystemFonts.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/posix/PosixFileAccess.h"
#include "model/SeededRandom.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/TempDir.h"
#include "tests/soak/FormInvariants.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/support/BoardSolver.h"
#include "ui/form/Pellora1.h"

namespace pellora::ui::test_support {
namespace {

// Stands in for real sound output: it ignores which sound is asked for and counts the calls.
class CountingSound final : public SoundPlayer {
  public:
    void play(const std::string&) noexcept override { ++played; }
    int played = 0;
};

// Sanitizers make every event many times dearer: their run soaks a shorter stream. The player
// picks levels at random, and the long stream deals every tape count from 5 to 14.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Events = 6'000;
// How many different tape counts must have been in play by the end; the shorter stream may miss
// two of the ten.
constexpr int TapeCountsDealt = 8;
#else
constexpr int Events = 20'000;
constexpr int TapeCountsDealt = 10;
#endif

// The main window as the program builds it, on a seeded random source, with its program
// folder (progress file) and current directory (backgrounds) in a temporary folder.
class FormSoak : public ::testing::Test {
  protected:
    // The form is built last, in the body rather than as a member initializer, so that the
    // backgrounds, the current directory and the progress file are in place by then.
    FormSoak() {
        std::filesystem::create_directories(programDir());
        std::filesystem::create_directories(cwd());
        const auto jpeg = assets::defaultBackgroundJpeg();
        for (int level = 1; level <= 10; ++level) {
            // The stream is a temporary, so the file is flushed and closed when this statement
            // ends. All ten levels get the same picture.
            std::ofstream(cwd() / ("bg" + std::to_string(level) + ".jpg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(jpeg.data()),
                       static_cast<std::streamsize>(jpeg.size()));
        }
        std::filesystem::current_path(cwd());
        // Every level unlocked, so that the level buttons reach deals of every size.
        std::ofstream(programDir() / "pellora.hs", std::ios::binary) << "10\r\n100\r\n";
        form_ = std::make_unique<TForm1>(services_);
    }
    // Leaves the temporary folder before root_, the first member and so the last destroyed, goes
    // away.
    ~FormSoak() override { std::filesystem::current_path(previousDir_); }

    std::filesystem::path programDir() const {
        return std::filesystem::path(root_.path()) / "program";
    }
    std::filesystem::path cwd() const { return std::filesystem::path(root_.path()) / "cwd"; }
    TForm1& form() { return *form_; }

    // One event, then everything that must hold between events.
    void feed(const WindowEvent& event) {
        form().dispatch(event);
        ++events_;
        // N indexes the array directly, which is why it has MaxTapes + 1 elements.
        ++dealsSeen_[static_cast<std::size_t>(form().game().board().N)];
        if (events_ % PaintEvery == 0)
            paint();
        const std::string fault = formFault(form());
        ASSERT_EQ(fault, "") << "after event " << events_ << ", " << describe(event);
        const std::string fileFault = progress_.fault(form());
        ASSERT_EQ(fileFault, "") << "after event " << events_;
    }
    void paint() {
        // Usually only the areas marked as changed are painted; after every 128th event the whole
        // window is, so both ways of painting get exercised.
        if (events_ % (PaintEvery * 8) == 0)
            form().canvas().invalidateAll();
        form().canvas().paintPending();
        ASSERT_NO_THROW(form().canvas().rethrowPaintError()) << "painting after event " << events_;
    }
    // Presses and releases at the control's centre. Each half is a separate feed(), so the state
    // while the button is held down is checked too.
    void click(const Control& control) {
        const Rect r = control.windowRect();
        const Point at{r.left + r.width / 2, r.top + r.height / 2};
        feed(events::MouseDown{at});
        feed(events::MouseUp{at});
    }
    const Control& arrowFor(model::Command command) const {
        switch (command) {
            case model::Command::UpperRowLeft:
                return form_->B1_left;
            case model::Command::UpperRowRight:
                return form_->B1_right;
            case model::Command::LowerRowLeft:
                return form_->B2_left;
            case model::Command::LowerRowRight:
                return form_->B2_right;
            case model::Command::LiftUp:
                return form_->B3_up;
            case model::Command::LiftDown:
                return form_->B3_down;
        }
        throw std::logic_error("unknown command");
    }
    // The player sets the window back to its size, steps down to level 1, deals and plays the
    // shortest win, all through the window's events.
    void playAWin() {
        // A random resize may have left the window as small as 1x1, where the centre of a button
        // is no dependable place to click.
        feed(events::Resize{TForm1::LaidOutClientSize});
        while (form().game().level() > 1)
            click(form().SpeedButton1);
        click(form().B_start);
        // Solved once, right after the deal: the moves fit only this board and must be played in
        // order with no other event between them.
        const auto moves = pellora::test_support::solveBoard(form().game().board());
        ASSERT_FALSE(moves.empty());
        // The shortest win has to fit in the clicks the game allows, or the plan could not be
        // played to its end.
        ASSERT_LE(static_cast<int>(moves.size()), form().game().clicksLeft());
        for (const model::Command command : moves)
            click(arrowFor(command));
    }

    static constexpr int PaintEvery = 16;

    // Declaration order matters from here on: programDir() needs root_, previousDir_ is taken
    // before the constructor changes directory, and form_ comes after the services it is built on,
    // so it is destroyed before them.
    game::test_support::TempDir root_;
    std::filesystem::path previousDir_ = std::filesystem::current_path();
    Application application_{"pellora"};
    FontFaceProvider fonts_ = systemFontProvider();
    CountingSound sound_;
    game::test_support::FakePlatform platform_{programDir() / "pellora", 20240611};
    progressfile::FileProgressStore progressStore_{programDir(), {}};
    model::SeededRandom random_;
    std::vector<std::string> notices_;
    hosts::PosixFileAccess files_;
    const DecodeBreaks noBreaks_;
    // The clock always answers 23:59:59, which keeps the time of day the same on every run.
    app::HeadlessHost host_{platform_, progressStore_, fonts_, files_, [] {
                                return TimeOfDay{23, 59, 59};
                            }};
    // Notices are collected in notices_ instead of being shown; the test counts wins and losses
    // from them.
    FormServices services_ = app::formServicesOn(
        host_, application_, sound_, random_,
        [this](const std::string& text) { notices_.push_back(text); }, noBreaks_);
    std::unique_ptr<TForm1> form_;
    ProgressWatch progress_{(programDir() / "pellora.hs").string()};
    int events_ = 0;
    std::array<int, model::MaxTapes + 1> dealsSeen_{};  // events spent with N tapes in play
};

TEST_F(FormSoak, ALongRandomEventStreamKeepsTheWindowTrueToTheGame) {
    RandomPlayer player(form(), 7);
    feed(events::FocusIn{});  // the start-up

    // 2500 events in the long stream, 750 in the short one.
    constexpr int WinEvery = Events / 8;
    int nextWin = WinEvery;
    while (events_ < Events && !HasFatalFailure()) {
        if (events_ >= nextWin) {
            playAWin();
            nextWin += WinEvery;
        }
        for (const WindowEvent& event : player.nextAction()) {
            feed(event);
            // A failed ASSERT inside feed() returns from feed() alone, so the loop has to ask
            // whether to stop.
            if (HasFatalFailure())
                return;
        }
    }
    // Up to 15 events may have passed since the last paint.
    paint();

    const auto count = [this](const char* text) {
        return std::count(notices_.begin(), notices_.end(), text);
    };
    // Wins fall due at each eighth of the stream but the last, where the loop ends: 2500, 5000 and
    // so on to 17500 makes seven.
    EXPECT_GE(count("CONGRATULATIONS!!!"), Events / WinEvery - 1);
    EXPECT_GT(count("SORRY, YOU LOST"), 0);
    // The file started with a best score of 100, so this needs a win that raised it.
    EXPECT_GT(progress_.highestScore(), 100);
    EXPECT_GE(std::count_if(dealsSeen_.begin(), dealsSeen_.end(), [](int n) { return n > 0; }),
              TapeCountsDealt);
    EXPECT_GT(sound_.played, 100);
}

}  // namespace
}  // namespace pellora::ui::test_support
