/*
 * Paints single controls onto a small bitmap, without a form or window, and compares chosen pixels
 * with the expected colours. State is set by calling the controls' own methods, such as
 * mouseEnter, mouseDown and setEnabled, and a new painting then shows its effect. The panel's
 * bevel, the buttons' edges, glyphs and disabled look, and the check box's caption and focus frame
 * are covered. A position read from a button depends on its state, so the tests that need the
 * resting one read it before pressing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TableFonts.h"
#include "ui/gfx/Painter.h"
#include "ui/toolkit/controls/ButtonFace.h"
#include "ui/toolkit/controls/CheckBox.h"
#include "ui/toolkit/controls/Panel.h"
#include "ui/toolkit/controls/SpeedButton.h"

namespace pellora::ui {
namespace {

// Unlike any colour the tests expect to be painted, so a pixel that still has it was left
// untouched.
constexpr Color Backdrop = rgb(1, 2, 3);
constexpr Color H = colors::BtnHighlight;
constexpr Color S = colors::BtnShadow;

// The canvas is exactly as big as the control, so the bounds must be set before this is called.
Bitmap paintAlone(Control& control) {
    Bitmap canvas(control.width(), control.height(), Backdrop);
    Painter painter(canvas);
    control.paint(painter);
    return canvas;
}

TEST(PanelLookTest, BevelRingsHighlightTopLeftAndShadowBottomRightWithTheirCorners) {
    Panel panel{"p"};
    panel.setBounds({0, 0, 10, 8});
    panel.setBevelWidth(3);
    const Bitmap b = paintAlone(panel);
    struct Pixel {
        int x, y;
        Color c;
    };
    // The top-right and bottom-left corners belong to the shadow. The third ring runs from 2,2 to
    // 7,5 and repeats the pattern: highlight at 2,2 but shadow at 7,2 and 2,5.
    for (const Pixel p :
         {Pixel{0, 0, H}, Pixel{5, 0, H}, Pixel{0, 5, H}, Pixel{9, 0, S}, Pixel{0, 7, S},
          Pixel{9, 7, S}, Pixel{5, 7, S}, Pixel{9, 4, S}, Pixel{2, 2, H}, Pixel{7, 2, S},
          Pixel{2, 5, S}, Pixel{3, 3, colors::BtnFace}, Pixel{6, 4, colors::BtnFace}}) {
        EXPECT_EQ(b.at(p.x, p.y), p.c) << p.x << "," << p.y;
    }
    // Three rings on both sides leave 10 - 6 = 4 columns and 8 - 6 = 2 rows for the children.
    EXPECT_EQ(panel.alignArea(), (Rect{3, 3, 4, 2}));
}

// A 4 × 3 glyph: bottom-left pixel is the key colour, one black and some coloured pixels.
Bitmap testGlyph() {
    constexpr Color KeyColour = colors::Lime;
    Bitmap g(4, 3, KeyColour);
    // The three marks lie on a diagonal, so a glyph moved one right and down puts the black mark
    // where the red one was.
    g.set(1, 0, colors::Black);
    g.set(2, 1, colors::Red);
    g.set(3, 2, colors::Blue);
    return g;
}

struct ButtonCase {
    bool flat;
    Size size;
    Point glyphAt;  // up; pressed is one further right and down
};

TEST(SpeedButtonLookTest, GlyphIsCentredInTheAreaInsideTheFrame) {
    // The 4 × 3 glyph leaves 16 columns and 17 rows free on 20 × 20: 8 go to the left and 9 above,
    // so the odd row lies above. On 3 × 3 the glyph is wider than the button, and the position
    // must still come out as given.
    for (const ButtonCase c :
         {ButtonCase{true, {20, 20}, {8, 9}}, ButtonCase{false, {40, 40}, {18, 19}},
          ButtonCase{true, {10, 6}, {3, 2}}, ButtonCase{false, {3, 3}, {0, 1}}}) {
        SpeedButton button{"b"};
        button.setFlat(c.flat);
        button.setBounds({0, 0, c.size.width, c.size.height});
        button.setGlyph(testGlyph());
        EXPECT_EQ(button.glyphPosition(), c.glyphAt);
        // The point 1,1 lies inside even the smallest button, so the press takes hold in each
        // case.
        button.mouseDown({{1, 1}});
        EXPECT_EQ(button.glyphPosition(), (Point{c.glyphAt.x + 1, c.glyphAt.y + 1}));
    }
    // The game's own sizes: tape 44 × 102 on a 44 × 104 flat button, level arrow 16 × 16 on
    // 20 × 20 flat, move arrow 40 × 40 on 40 × 40 with a frame.
    struct Game {
        bool flat;
        Size button, glyph;
        Point at;
    };
    for (const Game g :
         {Game{true, {44, 104}, {44, 102}, {1, 1}}, Game{true, {20, 20}, {16, 16}, {2, 2}},
          Game{false, {40, 40}, {40, 40}, {1, 1}}}) {
        SpeedButton button{"b"};
        button.setFlat(g.flat);
        button.setBounds({0, 0, g.button.width, g.button.height});
        button.setGlyph(Bitmap(g.glyph.width, g.glyph.height));
        EXPECT_EQ(button.glyphPosition(), g.at);
    }
}

TEST(SpeedButtonLookTest, FlatButtonEdgesFollowHoverAndPress) {
    SpeedButton button{"b"};
    button.setFlat(true);
    button.setBounds({0, 0, 8, 6});
    button.setGlyph(testGlyph());
    // Taken while the button is up; the checks on the pressed picture add the shift of one
    // themselves.
    const Point g = button.glyphPosition();

    Bitmap idle = paintAlone(button);
    EXPECT_EQ(idle.at(0, 0), Backdrop);  // no face, no edge
    EXPECT_EQ(idle.at(7, 5), Backdrop);
    EXPECT_EQ(idle.at(g.x, g.y + 2), Backdrop);  // key colour is transparent
    EXPECT_EQ(idle.at(g.x + 1, g.y), colors::Black);
    EXPECT_EQ(idle.at(g.x + 2, g.y + 1), colors::Red);

    button.mouseEnter();
    const Bitmap hover = paintAlone(button);
    EXPECT_EQ(hover.at(0, 0), H);
    // The left edge is highlighted down to row 4, while row 5, the bottom-left corner, already
    // belongs to the shadow.
    EXPECT_EQ(hover.at(0, 4), H);
    EXPECT_EQ(hover.at(7, 0), S);
    EXPECT_EQ(hover.at(0, 5), S);
    EXPECT_EQ(hover.at(7, 5), S);

    button.mouseDown({{2, 2}});
    const Bitmap pressed = paintAlone(button);
    // Pressing swaps the two edge colours, which makes the button look sunken.
    EXPECT_EQ(pressed.at(0, 0), S);
    EXPECT_EQ(pressed.at(7, 0), H);
    EXPECT_EQ(pressed.at(7, 5), H);
    EXPECT_EQ(pressed.at(g.x + 2, g.y + 1), colors::Black);  // shifted by one
    EXPECT_EQ(pressed.at(g.x + 3, g.y + 2), colors::Red);
}

TEST(SpeedButtonLookTest, GlyphMakerRunsOnceAtTheFirstPaintAndPaintsAsTheGlyph) {
    SpeedButton made{"made"};
    SpeedButton given{"given"};
    int makings = 0;
    made.setGlyphMaker([&makings] {
        ++makings;
        return testGlyph();
    });
    given.setGlyph(testGlyph());
    for (SpeedButton* button : {&made, &given}) {
        button->setFlat(true);
        button->setBounds({0, 0, 8, 6});
    }
    // Neither setting the maker nor sizing the button may run it, so the cost of making a glyph
    // waits until it is needed.
    EXPECT_EQ(makings, 0);
    const Bitmap first = paintAlone(made);
    EXPECT_EQ(makings, 1);
    EXPECT_EQ(paintAlone(made).data()[0], first.data()[0]);
    EXPECT_EQ(makings, 1);
    const Bitmap expected = paintAlone(given);
    // Compares all 48 pixels of the 8 × 6 canvas, so a glyph made late must look exactly like one
    // given at once.
    EXPECT_TRUE(std::equal(first.data(), first.data() + 8 * 6, expected.data()));
}

TEST(SpeedButtonLookTest, ButtonWithFrameShowsTheFacePushedInWhilePressed) {
    SpeedButton button{"b"};
    button.setBounds({0, 0, 10, 10});
    button.setGlyph(testGlyph());
    const Bitmap up = paintAlone(button);
    Bitmap expectUp(10, 10, Backdrop);
    Painter upPainter(expectUp);
    // The expected pictures come from the same drawing function the toolkit offers, so the test
    // checks which face is shown and not its exact colours. The compared pixels lie near the
    // corners, clear of the glyph in the middle.
    drawButtonFace(upPainter, {0, 0, 10, 10}, false);
    Bitmap expectDown = expectUp;
    Painter downPainter(expectDown);
    drawButtonFace(downPainter, {0, 0, 10, 10}, true);
    EXPECT_EQ(up.at(0, 0), expectUp.at(0, 0));
    EXPECT_EQ(up.at(9, 9), expectUp.at(9, 9));
    EXPECT_EQ(up.at(1, 1), expectUp.at(1, 1));
    // If the two faces had the same corner, the comparisons for the pressed state would prove
    // nothing.
    EXPECT_NE(expectUp.at(0, 0), expectDown.at(0, 0));
    button.mouseDown({{2, 2}});
    const Bitmap down = paintAlone(button);
    EXPECT_EQ(down.at(0, 0), expectDown.at(0, 0));
    EXPECT_EQ(down.at(1, 1), expectDown.at(1, 1));
    EXPECT_EQ(down.at(9, 9), expectDown.at(9, 9));
}

TEST(SpeedButtonLookTest, DisabledButtonShowsOnlyAnEngravingOfTheBlackPixels) {
    SpeedButton button{"b"};
    button.setFlat(true);
    button.setBounds({0, 0, 8, 6});
    button.setGlyph(testGlyph());
    // The pointer enters before the button is disabled, so the missing edge below is the work of
    // the disabling and not of a missing hover.
    button.mouseEnter();
    button.setEnabled(false);
    const Point g = button.glyphPosition();
    const Bitmap b = paintAlone(button);
    EXPECT_EQ(b.at(0, 0), Backdrop);  // no hover edge while disabled
    EXPECT_EQ(b.at(g.x + 1, g.y), S);
    EXPECT_EQ(b.at(g.x + 2, g.y + 1), H);         // the highlight copy, one right and down
    EXPECT_EQ(b.at(g.x + 3, g.y + 2), Backdrop);  // coloured pixels are gone
    int painted = 0;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x)
            painted += b.at(x, y) != Backdrop;
    }
    // The glyph has one black pixel, which gives one shadow pixel and one highlight pixel;
    // anything more would be a leftover of the face, the edge or the colours.
    EXPECT_EQ(painted, 2);
}

TEST(CheckBoxLookTest, CaptionInFontColourOnTheControlsColourWithFocusFrame) {
    FontFaceProvider fonts = test_support::tableFonts();
    CheckBox box{"xSound", fonts};
    box.setBounds({0, 0, 97, 13});
    box.setCaption("sound effects");
    box.setColor(rgb(28, 153, 255));
    box.setFontColor(colors::White);
    box.setChecked(true);
    const Bitmap b = paintAlone(box);
    EXPECT_EQ(b.at(96, 0), rgb(28, 153, 255));
    EXPECT_EQ(b.at(0, 0), S);               // box frame
    EXPECT_EQ(b.at(6, 6), colors::Black);   // tick
    EXPECT_EQ(b.at(10, 3), colors::White);  // box inside
    const Rect caption = box.captionRect();
    bool white = false;
    // Row 6 is the middle of the 13 rows. The search runs over the caption's whole width, as the
    // columns the letters fill depend on the font.
    for (int x = caption.left; x < caption.right(); ++x)
        white |= b.at(x, 6) == colors::White;
    EXPECT_TRUE(white);

    box.focusChanged(true);
    const Bitmap focused = paintAlone(box);
    int changed = 0;
    for (int x = 0; x < 97; ++x)
        changed += focused.at(x, 0) != b.at(x, 0);
    // Asks for just over a third of the caption's width to change in the top row, so the focus
    // frame need not be a solid line.
    EXPECT_GT(changed, caption.width / 3);
}

}  // namespace
}  // namespace pellora::ui
