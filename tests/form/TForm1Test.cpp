/*
 * Plays the main window through dispatched events and checks what a player would see: control
 * places, click counts, focus, sounds, notices and the saved progress. The fixture's random source
 * makes every deal repeatable, so the tests can name exact tapes and pixels. A level-one deal has
 * five tapes and 50 clicks, and B1_right then lifts tape 4 from left 136 to the slot at 668. The
 * first activate() runs the start-up, so whatever it should find on disk has to be written before
 * that call.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/form/ArrowOf.h"
#include "tests/form/FormFixture.h"
#include "tests/pictures/JpegFixtures.h"
#include "tests/support/BoardSolver.h"

namespace pellora::ui::test_support {
namespace {

using FormTest = FormFixture;

TEST_F(FormTest, ControlsStandAtTheirLaidOutPlaces) {
    struct Row {
        const Control& control;
        Rect bounds;
    };
    // Bounds are relative to the parent, not the window: Panel4 has top 0 although the board
    // strip, Panel3, begins at 61. Image1 is still at its laid-out size here; the start-up
    // enlarges it to 800 x 400.
    const Row rows[] = {
        {form.Panel1, {0, 0, 802, 61}},        {form.Panel3, {0, 61, 802, 402}},
        {form.Panel2, {0, 463, 802, 72}},      {form.VrGradient1, {3, 3, 796, 55}},
        {form.VrGradient2, {3, 3, 796, 66}},   {form.VrGradient3, {1, 1, 87, 139}},
        {form.VrGradient4, {1, 1, 90, 155}},   {form.VrGradient5, {1, 1, 179, 124}},
        {form.Image1, {656, 5, 44, 56}},       {form.pBar1, {91, 53, 550, 50}},
        {form.pBar2, {1, 191, 640, 50}},       {form.pBar3, {686, 191, 115, 50}},
        {form.Image2, {686, 53, 26, 50}},      {form.Image5, {4, 276, 616, 125}},
        {form.r1, {4, 164, 44, 104}},          {form.r14, {576, 164, 44, 104}},
        {form.Panel4, {712, 0, 89, 141}},      {form.Panel5, {0, 0, 92, 157}},
        {form.Panel6, {620, 276, 181, 126}},   {form.B_start, {8, 8, 77, 41}},
        {form.vLevel, {8, 78, 77, 26}},        {form.vScore, {8, 124, 77, 26}},
        {form.vcLeft, {8, 101, 76, 26}},       {form.VrClock1, {6, 7, 77, 26}},
        {form.B1_left, {11, 11, 40, 40}},      {form.B3_down, {59, 59, 40, 40}},
        {form.SpeedButton2, {69, 58, 20, 20}}, {form.xSound, {654, 30, 97, 13}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.control.bounds(), row.bounds) << row.control.name();
    // Labels size themselves to their text and keep their left and top edges.
    EXPECT_EQ(form.Label5.left(), 191);
    EXPECT_EQ(form.Label7.top(), 26);
    EXPECT_EQ(form.Label5.height(), 17);
}

TEST_F(FormTest, ResizingWidensTheStripsAndLowersOnlyTheStatusStrip) {
    activate();
    // The strips end at 463 + 72 = 535 as laid out, so at 600 the status strip takes all the extra
    // height and becomes 600 - 463 = 137 high. The 100 extra pixels of width go to all three
    // strips.
    form.dispatch(events::Resize{{902, 600}});
    EXPECT_EQ(form.Panel1.bounds(), (Rect{0, 0, 902, 61}));
    EXPECT_EQ(form.Panel3.bounds(), (Rect{0, 61, 902, 402}));
    EXPECT_EQ(form.Panel2.bounds(), (Rect{0, 463, 902, 137}));
    EXPECT_EQ(form.VrGradient1.bounds(), (Rect{3, 3, 896, 55}));
    EXPECT_EQ(form.Image1.bounds(), (Rect{1, 1, 900, 400}));
    EXPECT_EQ(form.fcLabel2.left(), 684);
    EXPECT_EQ(form.Panel4.bounds(), (Rect{712, 0, 89, 141}));
    EXPECT_FALSE(form.scroller().barShown());

    // Lower than the board: the strips keep their heights and a scroll bar appears.
    form.dispatch(events::Resize{{802, 400}});
    // These two strips alone need 61 + 402 = 463 pixels, more than the 400 there are.
    EXPECT_EQ(form.Panel1.height(), 61);
    EXPECT_EQ(form.Panel3.height(), 402);
    EXPECT_TRUE(form.scroller().barShown());
}

TEST_F(FormTest, StartUpDealsALevelOneGameThenShowsTheProgress) {
    // The level comes first and the score second, each on a line ended by CR LF.
    writeProgress("4\r\n5000\r\n");
    activate();
    EXPECT_EQ(form.Image1.bounds(), (Rect{1, 1, 800, 400}));
    // Five tapes are level one's deal, although the file unlocks level 4, whose deal has eight.
    EXPECT_EQ(form.game().board().N, 5);
    EXPECT_EQ(form.Image5.width(), 220);
    EXPECT_EQ(form.pBar1.width(), 154);
    EXPECT_TRUE(form.r5.visible());
    EXPECT_FALSE(form.r6.visible());
    // Always-0 random source: tape 1 alone on the side rod, at its first place.
    EXPECT_EQ(form.r1.bounds().left, 757);
    EXPECT_EQ(form.vcLeft.value(), 50);
    EXPECT_EQ(form.vLevel.value(), 4);
    EXPECT_EQ(form.Label5.caption(), "4");
    EXPECT_EQ(form.Label7.caption(), "5000");
    EXPECT_EQ(form.vScore.value(), 2342);
    // The focus enters on the check box, and activation never runs the start-up again.
    EXPECT_EQ(form.focus().focused(), &form.xSound);
    form.dispatch(events::FocusOut{});
    writeProgress("7\r\n9\r\n");
    // Had this second activation read the file again, the level would now be 7.
    activate();
    EXPECT_EQ(form.vLevel.value(), 4);
}

TEST_F(FormTest, StartDealsTheUnlockedLevelAndTheArrowsMoveTapes) {
    writeProgress("4\r\n5000\r\n");
    activate();
    click(centreOf(form.B_start));
    // Level 4 deals eight tapes and 80 clicks. Image5 and pBar1 both grow by 44 pixels a tape: the
    // three tapes more than at level one add 132 to each.
    EXPECT_EQ(form.game().board().N, 8);
    EXPECT_TRUE(form.r8.visible());
    EXPECT_EQ(form.Image5.width(), 352);
    EXPECT_EQ(form.pBar1.width(), 286);

    // Always-0 deal for 8 tapes: the top rod holds 2, 4, 6, 8; B1_right lifts 8 off it.
    click(centreOf(form.B1_right));
    EXPECT_EQ(form.r8.bounds().left, 668);
    EXPECT_EQ(form.r8.bounds().top, 26);
    EXPECT_EQ(form.vcLeft.value(), 79);
    EXPECT_TRUE(form.B1_left.enabled());
    // A double click on the lift-down arrow moves once and then finds nothing to move.
    doubleClick(centreOf(form.B3_down));
    EXPECT_EQ(form.r8.bounds().top, 164);
    // Only one click is charged for the two, since a lift arrow that moves nothing costs nothing.
    EXPECT_EQ(form.vcLeft.value(), 78);
    // One cue for the lift and one for the way down; neither START nor the click that moved
    // nothing plays any.
    ASSERT_EQ(sound.played.size(), 2u);
    EXPECT_EQ(sound.played.back(), (root_ / "program" / "3.wav").string());
}

TEST_F(FormTest, ADoubleClickOnStartDealsOnceAndOnAnArrowMovesTwice) {
    activate();
    click(centreOf(form.B1_right));  // tape 4 into the upper slot
    doubleClick(centreOf(form.B_start));
    // The deal gives back the click spent on the lift, and tape 4 returns to its dealt place.
    EXPECT_EQ(form.vcLeft.value(), 50);
    EXPECT_EQ(form.r4.bounds().left, 136);
    doubleClick(centreOf(form.B1_right));  // lifts 4, then finds the slot taken
    EXPECT_EQ(form.r4.bounds().left, 668);
    // The second click moved nothing but was still charged, 50 - 2: a side arrow costs a click
    // either way.
    EXPECT_EQ(form.vcLeft.value(), 48);
}

TEST_F(FormTest, PressingAndReleasingOutsideClicksNothing) {
    activate();
    form.dispatch(events::MouseDown{centreOf(form.B1_right)});
    form.dispatch(events::MouseMove{{300, 300}});
    form.dispatch(events::MouseUp{{300, 300}});
    // The count is proof enough, because a click on a side arrow is charged even if no tape moves.
    EXPECT_EQ(form.vcLeft.value(), 50);
}

TEST_F(FormTest, TabMovesTheFocusBetweenTheCheckBoxAndStart) {
    activate();
    EXPECT_EQ(form.focus().focused(), &form.xSound);
    key(Key::Tab);
    EXPECT_EQ(form.focus().focused(), &form.B_start);
    key(Key::Tab);
    EXPECT_EQ(form.focus().focused(), &form.xSound);
    // With two stops in the ring, Shift+Tab leads to the same control as Tab does.
    key(Key::Tab, true);
    EXPECT_EQ(form.focus().focused(), &form.B_start);
    // The arrow keys must leave the focus where it is.
    key(Key::Down);
    key(Key::Right);
    EXPECT_EQ(form.focus().focused(), &form.B_start);
    // Enter on a focused START deals a new game.
    click(centreOf(form.B1_right));
    // The mouse click on the arrow did not take the focus from START, so Enter still reaches it
    // and the count goes from 49 back to 50.
    key(Key::Enter);
    EXPECT_EQ(form.vcLeft.value(), 50);
    // Space toggles the focused check box, and with it every cue.
    key(Key::Tab);
    key(Key::Space);
    EXPECT_FALSE(form.xSound.checked());
    click(centreOf(form.B1_left));
    EXPECT_EQ(sound.played.size(), 1u);  // only the cue of the click before
}

TEST_F(FormTest, EnterHeldOnTheWinsNoticeDealsNothingWhenReleased) {
    activate();
    key(Key::Tab);
    ASSERT_EQ(form.focus().focused(), &form.B_start);
    // START keeps the focus through all these clicks, so a stray Enter release would go to it.
    for (const model::Command command : pellora::test_support::solveBoard(form.game().board()))
        click(centreOf(arrowOf(form, command)));
    ASSERT_EQ(notices, std::vector<std::string>{"CONGRATULATIONS!!!"});
    // The notice box took Enter's press and closed; its release comes to the window while the
    // next game is in play.
    click(centreOf(form.B1_right));
    // The win has dealt level 2 with 60 clicks, and this arrow used one. A new deal would put the
    // count back to 60, which is how the checks below tell whether START acted.
    ASSERT_EQ(form.vcLeft.value(), 59);
    form.dispatch(events::KeyUp{{Key::Enter}});
    EXPECT_EQ(form.vcLeft.value(), 59);
    // A press of its own still deals.
    key(Key::Enter);
    EXPECT_EQ(form.vcLeft.value(), 60);
}

TEST_F(FormTest, AnErrorEndsTheHandlerAndLeavesWhatItChanged) {
    activate();
    // Removed only after the start-up has used it, so that START is the first to miss it.
    std::filesystem::remove("bg1.jpg");
    click(centreOf(form.B1_right));
    try {
        // The exception passes out through dispatch to the caller, here the test itself.
        click(centreOf(form.B_start));
        FAIL() << "a missing background must fail START";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Cannot open file bg1.jpg");
    }
    // Nothing was dealt: the lifted tape stays in the lift and the clicks stay counted.
    EXPECT_EQ(form.r4.bounds().left, 668);
    EXPECT_EQ(form.vcLeft.value(), 49);
    // The window goes on taking clicks.
    click(centreOf(form.B3_down));
    EXPECT_EQ(form.r4.bounds().top, 164);
}

TEST_F(FormTest, AStartUpWithoutBackgroundLeavesTheTapesLaidOut) {
    std::filesystem::remove("bg1.jpg");
    EXPECT_THROW(activate(), std::exception);
    // What the start-up did before the failure stays: Image1 is enlarged and Image5 already has
    // the width for five tapes, 5 x 44 = 220. The tapes were not reached, so all fourteen are
    // visible, 44 pixels apart.
    EXPECT_EQ(form.Image1.bounds(), (Rect{1, 1, 800, 400}));
    EXPECT_EQ(form.Image5.width(), 220);
    const int laidOutLefts[] = {4, 48, 92, 136, 180, 224, 268, 312, 356, 400, 444, 488, 532, 576};
    for (model::TapeId tape = 1; tape <= 14; ++tape) {
        EXPECT_TRUE(form.tapeButton(tape).visible());
        EXPECT_EQ(form.tapeButton(tape).bounds().left, laidOutLefts[tape - 1]);
    }
    EXPECT_EQ(form.Label7.caption(), "1000");
    // A start-up that fails leaves no progress file behind.
    EXPECT_FALSE(std::filesystem::exists(progressFile()));
}

TEST_F(FormTest, StartDealsOnceTheMissingBackgroundIsBack) {
    writeProgress("1\r\n100\r\n");
    std::filesystem::rename("bg1.jpg", "away.jpg");
    EXPECT_THROW(activate(), std::exception);
    EXPECT_THROW(click(centreOf(form.B_start)), std::exception);
    std::filesystem::rename("away.jpg", "bg1.jpg");
    click(centreOf(form.B_start));
    EXPECT_EQ(form.game().board().N, 5);
    // The failed start-up left every tape visible, so this shows that START also hides those that
    // the five-tape deal does not use.
    EXPECT_FALSE(form.tapeButton(6).visible());
    EXPECT_EQ(form.vcLeft.value(), 50);
}

TEST_F(FormTest, WinningByClicksSavesTheProgressAndDealsTheNextLevel) {
    activate();
    // Solved once from the dealt board; each move is then played as a click on its arrow, with no
    // look at the board in between.
    const auto moves = pellora::test_support::solveBoard(form.game().board());
    ASSERT_FALSE(moves.empty());
    for (const model::Command command : moves)
        click(centreOf(arrowOf(form, command)));

    ASSERT_EQ(notices, std::vector<std::string>{"CONGRATULATIONS!!!"});
    EXPECT_EQ(sound.played.back(), (root_ / "program" / "cheering.wav").string());
    // The solver's 30 moves leave 20 of the 50 clicks, which score 880 at level 1.
    EXPECT_EQ(moves.size(), 30u);
    EXPECT_EQ(form.vScore.value(), 880);
    // The file now holds the next level, 2, and the new score. The board below is already that
    // level's: six tapes and 60 clicks.
    EXPECT_EQ(readProgress(), "2\r\n880\r\n");
    EXPECT_EQ(form.Label5.caption(), "2");
    EXPECT_EQ(form.game().board().N, 6);
    EXPECT_EQ(form.vcLeft.value(), 60);
}

TEST_F(FormTest, StartDecodesALevelsPictureAgainOnlyWhenItsFileChanged) {
    const auto photo = makeGradientJpeg(1600, 1200, {.progressive = true});
    const auto otherPhoto = makeGradientJpeg(1600, 1000, {.progressive = true});
    struct Case {
        const char* what;
        std::function<void()> change;
        bool decodedAgain;
    };
    // A change is told by the file and not by its content: a later write time, or another file
    // with the same bytes under the name, is enough to have the picture decoded again.
    const Case cases[] = {
        {"unchanged", [] {}, false},
        {"rewritten with another picture", [&] { writeFileBytes("bg1.jpg", otherPhoto); }, true},
        {"touched",
         [] {
             std::filesystem::last_write_time(
                 "bg1.jpg", std::filesystem::last_write_time("bg1.jpg") + std::chrono::hours(1));
         },
         true},
        {"replaced by a copy of itself",
         [] {
             std::filesystem::copy_file("bg1.jpg", "copy.jpg");
             std::filesystem::rename("copy.jpg", "bg1.jpg");
         },
         true},
    };
    activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with the photo written afresh and a START that takes it, so no case
        // depends on what the one before left on disk.
        writeFileBytes("bg1.jpg", photo);
        click(centreOf(form.B_start));
        // Holding the pointer keeps the old picture alive, so a new one cannot be given the same
        // address and pass for it below.
        const std::shared_ptr<Graphic> shown = form.Image1.picture();
        shown->decode();  // as the first drawing does
        c.change();
        click(centreOf(form.B_start));
        EXPECT_EQ(form.Image1.picture() != shown, c.decodedAgain);
        // START itself does not decode: a picture it has just taken has no size at hand, while one
        // it kept still has the size from the decode() above.
        EXPECT_EQ(!form.Image1.picture()->sizeAtHand(), c.decodedAgain);
    }
}

TEST_F(FormTest, PicturesDecodedAheadAreTheOnesTheFirstFrameShows) {
    // Runs before the start-up, which must then take over the decoded background and not load its
    // own.
    form.preparePictures();
    EXPECT_TRUE(form.pBar1.picture()->sizeAtHand());
    EXPECT_TRUE(form.Image5.picture()->sizeAtHand());
    activate();
    EXPECT_TRUE(form.Image1.picture()->sizeAtHand())
        << "the start-up did not take the background decoded ahead";
}

TEST_F(FormTest, ABackgroundThatCannotBePreparedIsReportedByTheStartUpAsEver) {
    std::filesystem::remove("bg1.jpg");
    // Preparing keeps quiet about the missing file; the error comes from the start-up, which needs
    // it.
    EXPECT_NO_THROW(form.preparePictures());
    EXPECT_THROW(activate(), std::exception);

    // An empty file can be opened, so START succeeds this time and the error appears only when the
    // picture is decoded.
    writeFileBytes("bg1.jpg", {});
    EXPECT_NO_THROW(form.preparePictures());
    click(centreOf(form.B_start));
    const std::string error = pictureErrorOf([&] { form.Image1.picture()->decode(); });
    EXPECT_TRUE(error.starts_with("JPEG error #")) << error;
}

TEST_F(FormTest, APictureThatFailedToDecodeTellsItsErrorAtEveryStart) {
    writeFileBytes("bg1.jpg", {});
    activate();
    // The file does not change between the two rounds, so the second shows that a picture that
    // failed is not passed off as a good one at the next START.
    for (int start = 0; start < 2; ++start) {
        click(centreOf(form.B_start));
        const std::string error = pictureErrorOf([&] { form.Image1.picture()->decode(); });
        EXPECT_TRUE(error.starts_with("JPEG error #")) << error;
    }
}

}  // namespace
}  // namespace pellora::ui::test_support
