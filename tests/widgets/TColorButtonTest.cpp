/*
 * Checks how a TColorButton paints and how it turns pointer and key input into clicks. The fixture
 * gives every StartButton test a fresh button with known size, colours and block font, so that
 * single pixels of the painted bitmap can be predicted by arithmetic. Input goes straight to the
 * button's own handlers, and the tests then read its look, the clicks recorded by onClick and the
 * repaint requests collected by the window's target. Several tests run cases on one button, so
 * each case has to leave it released for the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/BevelColors.h"
#include "ui/widgets/TColorButton.h"

namespace pellora::ui {
namespace {

using test_support::BlockFontProvider;
using test_support::paintOf;
using test_support::TestWindow;

// The lowest byte is red: 15187638 is 0xE7BEB6, which gives red 0xB6 = 182, green 0xBE = 190 and
// blue 0xE7 = 231.
const Color Lavender = fromBgr(15187638);     // 182, 190, 231
const Color CaptionBlue = fromBgr(16083028);  // 84, 104, 245
// Lavender with 64 added to each channel, where blue stops at 255 instead of reaching 295.
// DarkRing is Lavender with 64 taken from each channel.
const Color LightRing = rgb(246, 254, 255);
const Color DarkRing = rgb(118, 126, 167);

// Flips the three colour channels and clears the top byte, which the complement would otherwise
// fill with ones and so spoil the comparison. Lavender becomes 73, 65, 24.
Color inverted(Color c) {
    return ~c & 0x00FFFFFFu;
}

// B_start: 77 × 41, bevel 4, spacing 2. In the block font of height 19 "START" is 45 × 19
// (9 per character, 8 of them inked), so the caption lands at (16, 11).
struct StartButton : ::testing::Test {
    StartButton() {
        button.setParent(window.root);
        button.setBounds({8, 8, 77, 41});
        button.setCaption("START");
        button.setColor(Lavender);
        button.setFont({"Arial", 19, true});
        button.setFontColor(CaptionBlue);
        button.setBevelSize(4);
        // Notes the look at the moment of the click, because it may have changed again once the
        // input call returns.
        button.onClick = [this] {
            ++clicks;
            looksDuringClick.push_back(button.look());
        };
    }

    static MouseEvent mouse(MouseButton which, Point at = {30, 20}, bool doubleClick = false) {
        return {at, which, doubleClick};
    }
    static KeyEvent key(Key k, char32_t character = 0) { return {k, false, character}; }

    // Members are destroyed in reverse order, so the button goes before the fonts it was built
    // with and the window that holds its parent.
    TestWindow window;
    BlockFontProvider fonts;
    TColorButton button{"B_start", fonts};
    int clicks = 0;
    std::vector<ButtonLook> looksDuringClick;
};

// The inputs sit on both sides of the limits: 250 + 64 is cut to 255 while 191 + 64 reaches 255
// exactly, and 63 - 64 is cut to 0 while 64 - 64 reaches 0 exactly.
TEST(BevelColours, LighterAndDarkerClampPerChannel) {
    EXPECT_EQ(lighter(Lavender), LightRing);
    EXPECT_EQ(darker(Lavender), DarkRing);
    EXPECT_EQ(lighter(rgb(250, 0, 191)), rgb(255, 64, 255));
    EXPECT_EQ(darker(rgb(63, 64, 255)), rgb(0, 0, 191));
}

TEST_F(StartButton, RingsFollowLookAndBevelStyle) {
    struct Case {
        TButtonBevel bevel;
        bool pressed;
        std::optional<Color> top;  // none: no rings
    };
    // Pressing swaps the two ring colours, so a pressed raised button has the rings of a lowered
    // one at rest, and the other way round.
    const Case cases[] = {
        {TButtonBevel::bbRaised, false, LightRing},  {TButtonBevel::bbRaised, true, DarkRing},
        {TButtonBevel::bbLowered, false, DarkRing},  {TButtonBevel::bbLowered, true, LightRing},
        {TButtonBevel::bbNone, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // Gives each case its own number, twice the bevel's value plus one when pressed.
        SCOPED_TRACE(static_cast<int>(c.bevel) * 2 + c.pressed);
        button.setBevelStyle(c.bevel);
        // The right button changes the look without causing a click, so painting can be tested
        // apart from onClick.
        if (c.pressed)
            button.mouseDown(mouse(MouseButton::Right));
        const Bitmap shown = paintOf(button);
        // Sent in every case, also without a press before it, so that the next case starts from a
        // released button.
        button.mouseUp(mouse(MouseButton::Right));

        const Color top = c.top.value_or(Lavender);
        // The lower right side takes the opposite ring colour, or the face colour when there are
        // no rings.
        const Color bottom = !c.top ? Lavender : (*c.top == LightRing ? DarkRing : LightRing);
        // Ring 0 is the outermost. The last column is 76 and the last row 40, so mirrored
        // positions are 76 - ring and 40 - ring. The top-right and bottom-left corner pixels
        // belong to the bottom colour; only the top-left corner takes the top colour.
        for (int ring = 0; ring < 4; ++ring) {
            EXPECT_EQ(shown.at(ring, 20), top);            // left column
            EXPECT_EQ(shown.at(30, ring), top);            // top row
            EXPECT_EQ(shown.at(ring, ring), top);          // top-left corner
            EXPECT_EQ(shown.at(76 - ring, ring), bottom);  // top-right corner
            EXPECT_EQ(shown.at(ring, 40 - ring), bottom);  // bottom-left corner
            EXPECT_EQ(shown.at(76 - ring, 20), bottom);    // right column
            EXPECT_EQ(shown.at(30, 40 - ring), bottom);    // bottom row
        }
        // The first pixels inside the four rings, at 0 + 4 on the left and at 76 - 4 and 40 - 4 at
        // the lower right, show the plain face.
        EXPECT_EQ(shown.at(4, 20), Lavender);
        EXPECT_EQ(shown.at(72, 36), Lavender);
    }
}

TEST_F(StartButton, FocusFrameIsDottedAndInverted) {
    button.focusChanged(true);
    const Bitmap shown = paintOf(button);
    // From (5, 5) to (72, 36), right and bottom exclusive, every other pixel.
    EXPECT_EQ(shown.at(5, 5), inverted(Lavender));
    // The dots fall where column plus row is even, on all four sides: (71, 7) is inverted and (71,
    // 6) is not.
    EXPECT_EQ(shown.at(6, 5), Lavender);
    EXPECT_EQ(shown.at(7, 5), inverted(Lavender));
    EXPECT_EQ(shown.at(5, 6), Lavender);
    EXPECT_EQ(shown.at(71, 5), inverted(Lavender));
    EXPECT_EQ(shown.at(71, 35), inverted(Lavender));
    EXPECT_EQ(shown.at(5, 35), inverted(Lavender));
    EXPECT_EQ(shown.at(71, 6), Lavender);
    EXPECT_EQ(shown.at(71, 7), inverted(Lavender));
    EXPECT_EQ(shown.at(72, 5), Lavender);
    EXPECT_EQ(shown.at(5, 36), Lavender);
    // The rings outside the frame are untouched. The next pixel, (6, 6), also has an even sum but
    // stays plain, which shows that the frame is one pixel thick.
    EXPECT_EQ(shown.at(3, 3), LightRing);
    EXPECT_EQ(shown.at(6, 6), Lavender);

    // Not shown without focus, while disabled, or without bsShowFocus.
    const auto frameShown = [&] { return paintOf(button).at(5, 5) != Lavender; };
    // Each condition is restored before the next one is tried, so every check has a single reason
    // for the missing frame. Looking at (5, 5) is enough, as that corner is a dot whenever the
    // frame shows.
    button.setShowFocus(false);
    EXPECT_FALSE(frameShown());
    button.setShowFocus(true);
    button.setEnabled(false);
    EXPECT_FALSE(frameShown());
    button.setEnabled(true);
    button.focusChanged(false);
    EXPECT_FALSE(frameShown());
}

TEST_F(StartButton, CaptionIsCentredAndStaysWhenPressed) {
    // The press is never released, so the unpressed case has to come first.
    for (const bool pressed : {false, true}) {
        if (pressed)
            button.mouseDown(mouse(MouseButton::Left));
        const Bitmap shown = paintOf(button);
        EXPECT_EQ(shown.at(16, 11), CaptionBlue);
        EXPECT_EQ(shown.at(15, 11), Lavender);
        EXPECT_EQ(shown.at(16, 10), Lavender);
        // The "T" starts at 16 + 4 × 9 = 52 and has 8 inked columns, up to 59. The 19 rows from 11
        // end at 29.
        EXPECT_EQ(shown.at(59, 29), CaptionBlue);  // last column and row of the "T"
        EXPECT_EQ(shown.at(60, 29), Lavender);
        EXPECT_EQ(shown.at(59, 30), Lavender);
    }
}

// The inset of 6 is bevel 4 plus spacing 2, which leaves 65 × 29 for the caption. The spare 20
// columns and 10 rows go after, around or before it, giving x = 6, 16 or 26 and y = 6, 11 or 16.
// In the narrow case the spare width is 20 - 4 - 25 = -9, whose half truncates to -4, so x is -2;
// rounding down would give -3.
TEST(ColorButtonCaption, NinePlaces) {
    struct Case {
        TButtonAlignment alignment;
        Point at;
    };
    const Case cases[] = {
        {TButtonAlignment::alTopLeft, {6, 6}},        {TButtonAlignment::alTopCenter, {16, 6}},
        {TButtonAlignment::alTopRight, {26, 6}},      {TButtonAlignment::alMiddleLeft, {6, 11}},
        {TButtonAlignment::alMiddleCenter, {16, 11}}, {TButtonAlignment::alMiddleRight, {26, 11}},
        {TButtonAlignment::alBottomLeft, {6, 16}},    {TButtonAlignment::alBottomCenter, {16, 16}},
        {TButtonAlignment::alBottomRight, {26, 16}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colorButtonCaptionPosition({77, 41}, 6, {45, 19}, c.alignment, 0), c.at);
        // The last argument moves the caption right and down by the same amount, whatever the
        // alignment.
        EXPECT_EQ(colorButtonCaptionPosition({77, 41}, 6, {45, 19}, c.alignment, 1),
                  (Point{c.at.x + 1, c.at.y + 1}));
    }
    // A caption wider than the button still centres, truncating toward zero.
    EXPECT_EQ(
        colorButtonCaptionPosition({20, 20}, 2, {25, 10}, TButtonAlignment::alMiddleCenter, 0),
        (Point{2 + (-9) / 2, 2 + 3}));
}

TEST_F(StartButton, PaintedCaptionFollowsAlignment) {
    button.setAlignment(TButtonAlignment::alBottomRight);
    const Bitmap shown = paintOf(button);
    // The same place as in the bottom-right case of NinePlaces, so painting uses the fixture's
    // bevel and spacing as the inset.
    EXPECT_EQ(shown.at(26, 16), CaptionBlue);
    EXPECT_EQ(shown.at(25, 16), Lavender);
    EXPECT_EQ(shown.at(26, 15), Lavender);
}

TEST_F(StartButton, DisabledCaptionIsEngraved) {
    button.setEnabled(false);
    const Bitmap shown = paintOf(button);
    EXPECT_EQ(shown.at(16, 11), DarkRing);   // dark copy at the caption's place
    // The dark "S" inks columns 16 to 23 and leaves 24 as a gap, which the shifted light copy
    // fills. Row 30 likewise lies below the dark copy. At (20, 20) both copies have ink and the
    // dark one must win, so it has to be painted last.
    EXPECT_EQ(shown.at(24, 20), LightRing);  // light copy, one pixel right and down, beside it
    EXPECT_EQ(shown.at(17, 30), LightRing);
    EXPECT_EQ(shown.at(20, 20), DarkRing);
    EXPECT_EQ(shown.at(0, 0), LightRing);  // rings as when up
}

TEST_F(StartButton, AmpersandIsRemovedAndItsLetterUnderlined) {
    button.setCaption("ST&ART");
    Bitmap shown = paintOf(button);
    // "START" again at (16, 11); the second "A" spans x 34–42, the line lies on row 11 + 19.
    EXPECT_EQ(shown.at(16, 11), CaptionBlue);
    // The underline spans the letter's whole advance of 9 columns, including column 42, where the
    // glyph itself has no ink.
    EXPECT_EQ(shown.at(33, 30), Lavender);
    EXPECT_EQ(shown.at(34, 30), CaptionBlue);
    EXPECT_EQ(shown.at(42, 30), CaptionBlue);
    EXPECT_EQ(shown.at(43, 30), Lavender);
    button.setShowKey(false);
    shown = paintOf(button);
    EXPECT_EQ(shown.at(34, 30), Lavender);
}

// Values below the lower limit are raised to it, 1 for the bevel and 0 for the spacing, and a
// value within range is kept as given.
TEST_F(StartButton, BevelSizeAndSpacingAreKeptInRange) {
    button.setBevelSize(0);
    EXPECT_EQ(button.bevelSize(), 1);
    button.setBevelSize(-3);
    EXPECT_EQ(button.bevelSize(), 1);
    button.setSpacing(-1);
    EXPECT_EQ(button.spacing(), 0);
    button.setSpacing(5);
    EXPECT_EQ(button.spacing(), 5);
}

TEST_F(StartButton, IsAFocusableWindowedControl) {
    EXPECT_TRUE(button.stacksAbovePlainControls());
    EXPECT_TRUE(button.isTabStop());
    button.setTabStop(false);
    EXPECT_FALSE(button.isTabStop());
}

// What the player does, as seen by the button.
struct Input {
    // One record serves pointer and key input. The kind decides which fields are read, and the
    // others keep their defaults.
    enum Kind { Press, Release, KeyDown, KeyUp } kind;
    MouseButton button = MouseButton::Left;
    Point at{30, 20};
    bool doubleClick = false;
    Key key = Key::Other;
    char32_t character = 0;
};
Input press(MouseButton b = MouseButton::Left) {
    return {Input::Press, b};
}
Input doublePress() {
    return {Input::Press, MouseButton::Left, {30, 20}, true};
}
Input release(MouseButton b = MouseButton::Left, Point at = {30, 20}) {
    return {Input::Release, b, at};
}
// The two empty braces fill the button and position, which ClicksAndLooks doesn't read for key
// input.
Input keyDown(Key k, char32_t c = 0) {
    return {Input::KeyDown, {}, {}, false, k, c};
}
Input keyUp(Key k, char32_t c = 0) {
    return {Input::KeyUp, {}, {}, false, k, c};
}

TEST_F(StartButton, ClicksAndLooks) {
    struct Case {
        const char* what;
        std::vector<Input> inputs;
        ButtonLook lookBeforeLast;  // after all inputs but the last
        std::vector<ButtonLook> looksDuringClicks;
    };
    const ButtonLook up = ButtonLook::Up;
    const ButtonLook pressed = ButtonLook::Pressed;
    // Column 76 is the last inside the button and 77 the first outside, so these two releases mark
    // the edge. Only the first press of a double click leads to a click, although the second still
    // shows as pressed. A mouse click runs the handler while the button looks pressed, but a space
    // click runs it after the look is back to up. The repeated space down stands for a held key
    // and must not add a click. "START" has no marked letter, so plain letters do nothing.
    const std::vector<Case> cases = {
        {"left click", {press(), release()}, pressed, {pressed}},
        {"release at the bottom-right pixel",
         {press(), release(MouseButton::Left, {76, 40})},
         pressed,
         {pressed}},
        {"release outside", {press(), release(MouseButton::Left, {77, 20})}, pressed, {}},
        {"release far away", {press(), release(MouseButton::Left, {-5, -5})}, pressed, {}},
        {"double click", {press(), release(), doublePress(), release()}, pressed, {pressed}},
        {"right button", {press(MouseButton::Right), release(MouseButton::Right)}, pressed, {}},
        {"middle button", {press(MouseButton::Middle), release(MouseButton::Middle)}, pressed, {}},
        {"space", {keyDown(Key::Space), keyDown(Key::Space), keyUp(Key::Space)}, pressed, {up}},
        {"space up alone", {keyUp(Key::Space)}, up, {}},
        {"enter", {keyDown(Key::Enter), keyUp(Key::Enter)}, up, {up}},
        {"letter keys", {keyDown(Key::Character, 's'), keyDown(Key::Character, 't')}, up, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        looksDuringClick.clear();
        for (std::size_t i = 0; i < c.inputs.size(); ++i) {
            // The look is checked before the last input is sent, since that input normally ends
            // the press.
            if (i + 1 == c.inputs.size()) {
                EXPECT_EQ(button.look(), c.lookBeforeLast);
            }
            const Input& in = c.inputs[i];
            switch (in.kind) {
                case Input::Press:
                    button.mouseDown({in.at, in.button, in.doubleClick});
                    break;
                case Input::Release:
                    button.mouseUp({in.at, in.button, false});
                    break;
                case Input::KeyDown:
                    button.keyDown({in.key, false, in.character});
                    break;
                case Input::KeyUp:
                    button.keyUp({in.key, false, in.character});
                    break;
            }
        }
        // Comparing the whole list checks the number of clicks as well as the look during each.
        // The check after it makes sure that no press carries over into the next case.
        EXPECT_EQ(looksDuringClick, c.looksDuringClicks);
        EXPECT_EQ(button.look(), up);
    }
}

TEST_F(StartButton, AcceleratorLetterClicks) {
    button.setCaption("&Go");
    button.keyDown(key(Key::Character, 'x'));
    EXPECT_EQ(clicks, 0);
    // The marked letter is "G", so a small "g" shows that case is ignored. The click comes with
    // the key going down, without waiting for its release.
    button.keyDown(key(Key::Character, 'g'));
    EXPECT_EQ(clicks, 1);
}

TEST_F(StartButton, DisabledButtonIgnoresPointerAndKeys) {
    button.setEnabled(false);
    EXPECT_EQ(button.look(), ButtonLook::Disabled);
    button.mouseDown(mouse(MouseButton::Left));
    button.mouseUp(mouse(MouseButton::Left));
    button.keyDown(key(Key::Space));
    button.keyUp(key(Key::Space));
    button.keyUp(key(Key::Enter));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.look(), ButtonLook::Disabled);
    button.setEnabled(true);
    // Input received while disabled leaves nothing behind that could show as a press once the
    // button is enabled.
    EXPECT_EQ(button.look(), ButtonLook::Up);
}

TEST_F(StartButton, DisablingWhilePressedDropsThePress) {
    button.mouseDown(mouse(MouseButton::Left));
    // The press must be forgotten when the button is disabled, not just hidden. Otherwise the
    // release after enabling would count as a click.
    button.setEnabled(false);
    button.setEnabled(true);
    button.mouseUp(mouse(MouseButton::Left));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.look(), ButtonLook::Up);
}

TEST_F(StartButton, PressedLookIsOnScreenBeforeTheHandlerRuns) {
    button.mouseDown(mouse(MouseButton::Left));
    std::size_t repaintsBeforeClick = 0;
    // Replaces the fixture's handler and reads the count from inside the click. A value of 1 means
    // that the immediate repaint had already happened by then, whereas a merely invalidated area
    // would not be in this list.
    button.onClick = [&] { repaintsBeforeClick = window.target.repaintedNow.size(); };
    button.mouseUp(mouse(MouseButton::Left));
    EXPECT_EQ(repaintsBeforeClick, 1u);
    EXPECT_EQ(window.target.repaintedNow.back(), button.windowRect());
}

TEST_F(StartButton, AFailingHandlerStillReleasesTheButton) {
    button.onClick = [] { throw std::runtime_error("no background"); };
    button.mouseDown(mouse(MouseButton::Left));
    // The exception passes through mouseUp to the caller, so the button has to return to its up
    // look on that path too, or it would stay pressed after a failed click.
    EXPECT_THROW(button.mouseUp(mouse(MouseButton::Left)), std::runtime_error);
    EXPECT_EQ(button.look(), ButtonLook::Up);
}

TEST_F(StartButton, StateChangesRepaint) {
    // Clears the list first, so the result counts only the requests made by this one change. The
    // checks ask for more than zero because the exact number doesn't matter.
    const auto repaintsAfter = [&](auto&& change) {
        window.target.invalidated.clear();
        change();
        return window.target.invalidated.size();
    };
    EXPECT_GT(repaintsAfter([&] { button.focusChanged(true); }), 0u);
    EXPECT_TRUE(button.focused());
    EXPECT_GT(repaintsAfter([&] { button.focusChanged(false); }), 0u);
    EXPECT_FALSE(button.focused());
    EXPECT_GT(repaintsAfter([&] { button.setEnabled(false); }), 0u);
    EXPECT_GT(repaintsAfter([&] { button.setEnabled(true); }), 0u);
    // The right button changes the look without running onClick, so the repaint can only come from
    // the press and release themselves.
    EXPECT_GT(repaintsAfter([&] { button.mouseDown(mouse(MouseButton::Right)); }), 0u);
    EXPECT_GT(repaintsAfter([&] { button.mouseUp(mouse(MouseButton::Right)); }), 0u);
}

TEST_F(StartButton, LosingFocusCancelsASpacePress) {
    button.keyDown(key(Key::Space));
    // Without focus the button may never see the space key go up, so the press ends here. A
    // release that does arrive later finds nothing to complete and gives no click.
    button.focusChanged(false);
    EXPECT_EQ(button.look(), ButtonLook::Up);
    button.keyUp(key(Key::Space));
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace pellora::ui
