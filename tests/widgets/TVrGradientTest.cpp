/*
 * Checks gradients at three levels: the colour arithmetic of a single step, pictures from
 * renderGradient, and the widget painting through its own settings. A pixel's position gives a
 * line number, colour bands round that number down, and gradientStep mixes the two end colours by
 * the line's share of the total. Expected colours are either literal values or gradientStep calls
 * with the line and total worked out by hand. The widget tests also change settings between
 * paints, so a picture left from an earlier paint would be noticed.
 */
#include <gtest/gtest.h>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/TVrGradient.h"

namespace pellora::ui {
namespace {

using test_support::paintOf;

// The lowest byte is red: 16750876 = 28 + 153 × 256 + 255 × 65536.
const Color BrightBlue = fromBgr(16750876);  // 28, 153, 255
const Color DarkBlue = fromBgr(8931840);     // 0, 74, 136
const Color PaleBlue = fromBgr(16771515);    // 187, 233, 255

// Start, end, direction, no swap, bands one step wide; the same look that
// RepaintFollowsSizeAndSettings sets through the widget's setters.
GradientLook chordLook() {
    return {PaleBlue, BrightBlue, TVrGradDirection::gdChord1, false, 1};
}

// Samples the left, middle and right columns, enough to catch a gradient that runs sideways
// instead of down.
void expectUniformRow(const Bitmap& b, int y, Color c) {
    for (const int x : {0, b.width() / 2, b.width() - 1})
        EXPECT_EQ(b.at(x, y), c) << x << "," << y;
}

TEST(GradientStep, EachChannelTruncatesTowardZero) {
    struct Case {
        Color c1;
        Color c2;
        int d;
        int n;
        Color expected;
    };
    // A channel is c1 + (c2 − c1) × d / n. For step 13 of 27 from DarkBlue, green is 74 + 79 × 13
    // / 27 = 74 + 38 = 112. The division truncates the difference, not the finished channel, which
    // matters when a channel falls.
    const Case cases[] = {
        {PaleBlue, BrightBlue, 0, 226, PaleBlue},
        // −159 × 113 / 226 = −79.5: truncated to −79, not floored to −80.
        {PaleBlue, BrightBlue, 113, 226, rgb(108, 193, 255)},
        {PaleBlue, BrightBlue, 225, 226, rgb(29, 154, 255)},
        {DarkBlue, BrightBlue, 13, 27, rgb(13, 112, 193)},
        {DarkBlue, BrightBlue, 27, 27, BrightBlue},
        {colors::Black, colors::White, 5, 0, colors::Black},  // no steps: the first colour
        {colors::Black, rgb(100, 200, 250), 8, 5, rgb(160, 255, 255)},  // overshoot held at 255
        {colors::White, rgb(100, 0, 250), 8, 5, rgb(7, 0, 247)},        // and at 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gradientStep(c.c1, c.c2, c.d, c.n), c.expected) << c.d << "/" << c.n;
    }
}

// The strips' gradients: a tube, dark at both edges and bright in the middle row.
TEST(TVrGradient, TitleAndStatusStripRows) {
    struct Case {
        int height;
        int row;
        Color expected;
    };
    // With half = height div 2, rows up to half take step y and later rows step 2 × half − y. At
    // height 55, row 28 takes step 54 − 28 = 26 of 27 and row 54 takes step 0. At height 66 the
    // last row takes step 66 − 65 = 1 of 33, so an even height does not quite return to the edge
    // colour.
    const Case cases[] = {
        {55, 0, DarkBlue},           {55, 13, rgb(13, 112, 193)}, {55, 27, BrightBlue},
        {55, 28, rgb(26, 150, 250)}, {55, 54, DarkBlue},          {66, 0, DarkBlue},
        {66, 33, BrightBlue},        {66, 65, rgb(0, 76, 139)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        TVrGradient gradient("strip");
        gradient.setBounds({3, 3, 796, c.height});
        gradient.setStartColor(BrightBlue);
        gradient.setEndColor(DarkBlue);
        gradient.setDirection(TVrGradDirection::gdUpDownHalf);
        // The start colour is the bright one, so without the swap the tube would be bright at its
        // edges and dark in the middle.
        gradient.setSwapColors(true);
        expectUniformRow(paintOf(gradient), c.row, c.expected);
    }
}

TEST(TVrGradient, ChordOfTheClicksPanel) {
    const Bitmap b = renderGradient({87, 139}, chordLook());
    struct Case {
        Point pixel;
        Color expected;
    };
    // The total is width + height, 87 + 139 = 226, and a pixel's step is x + y. The far corner
    // therefore reaches only 86 + 138 = 224 and stops just short of the end colour.
    const Case cases[] = {
        {{0, 0}, PaleBlue},
        // Every pixel of the line x + y = 113 takes step 113 of 226.
        {{0, 113}, rgb(108, 193, 255)},
        {{50, 63}, rgb(108, 193, 255)},
        {{86, 27}, rgb(108, 193, 255)},
        {{86, 138}, gradientStep(PaleBlue, BrightBlue, 224, 226)},
        {{1, 0}, gradientStep(PaleBlue, BrightBlue, 1, 226)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.at(c.pixel.x, c.pixel.y), c.expected);
    // A literal value as well, so the corner does not depend on gradientStep alone: red is 187 −
    // 157 = 30.
    EXPECT_EQ(b.at(86, 138), rgb(30, 154, 255));
}

TEST(TVrGradient, EveryDirectionRunsFromStartToEnd) {
    const Color c1 = rgb(0, 0, 0);
    const Color c2 = rgb(100, 200, 40);
    const Size size{10, 6};
    struct Case {
        TVrGradDirection direction;
        Point pixel;
        Color expected;
    };
    // In the plain directions the last line is n − 1 of n, so the end colour itself is not
    // reached; the half directions do reach it, in the middle. For gdChord2 the step is x + H − y:
    // pixel (3, 2) gives 3 + 6 − 2 = 7 of 16, where gdChord1 gives 3 + 2 = 5.
    const Case cases[] = {
        {TVrGradDirection::gdUpDown, {4, 0}, c1},
        {TVrGradDirection::gdUpDown, {4, 5}, gradientStep(c1, c2, 5, 6)},
        {TVrGradDirection::gdLeftRight, {9, 2}, gradientStep(c1, c2, 9, 10)},
        {TVrGradDirection::gdLeftRightHalf, {5, 2}, c2},
        {TVrGradDirection::gdLeftRightHalf, {2, 3}, gradientStep(c1, c2, 2, 5)},
        {TVrGradDirection::gdLeftRightHalf, {8, 3}, gradientStep(c1, c2, 2, 5)},
        {TVrGradDirection::gdUpDownHalf, {0, 3}, c2},
        {TVrGradDirection::gdUpDownHalf, {0, 5}, gradientStep(c1, c2, 1, 3)},
        // Lines from (0, H − k) to (k, H): the bottom-left pixel is on line 1, the top-right
        // one on line D − 1, and the lines run down to the right.
        {TVrGradDirection::gdChord2, {0, 5}, gradientStep(c1, c2, 1, 16)},
        {TVrGradDirection::gdChord2, {9, 0}, gradientStep(c1, c2, 15, 16)},
        {TVrGradDirection::gdChord2, {3, 2}, gradientStep(c1, c2, 7, 16)},
        {TVrGradDirection::gdChord1, {3, 2}, gradientStep(c1, c2, 5, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        const Bitmap b = renderGradient(size, {c1, c2, c.direction, false, 1});
        EXPECT_EQ(b.at(c.pixel.x, c.pixel.y), c.expected) << c.pixel.x << "," << c.pixel.y;
    }
}

TEST(TVrGradient, WideBandsTakeTheColourOfTheirFirstStep) {
    const Color c1 = colors::Black;
    const Color c2 = rgb(90, 180, 240);
    const Bitmap upDown = renderGradient({4, 9}, {c1, c2, TVrGradDirection::gdUpDown, false, 3});
    for (int y = 0; y < 9; ++y) {
        // Integer division rounds down to the start of the band: rows 6, 7 and 8 all take step 6
        // of 9.
        EXPECT_EQ(upDown.at(1, y), gradientStep(c1, c2, y / 3 * 3, 9)) << y;
    }
    const Bitmap chord = renderGradient({4, 5}, {c1, c2, TVrGradDirection::gdChord1, false, 2});
    // Diagonal bands group x + y: sums 2 and 3 share step 2, and sum 4 opens the next band. The
    // total stays 4 + 5 = 9 whatever the band width.
    EXPECT_EQ(chord.at(2, 1), gradientStep(c1, c2, 2, 9));
    EXPECT_EQ(chord.at(3, 0), gradientStep(c1, c2, 2, 9));
    EXPECT_EQ(chord.at(3, 1), gradientStep(c1, c2, 4, 9));
}

TEST(TVrGradient, SwappingExchangesTheEnds) {
    const GradientLook plain{colors::Red, colors::Blue, TVrGradDirection::gdLeftRight, false, 1};
    GradientLook swapped = plain;
    swapped.swapColors = true;
    EXPECT_EQ(renderGradient({8, 2}, plain).at(0, 0), colors::Red);
    EXPECT_EQ(renderGradient({8, 2}, swapped).at(0, 0), colors::Blue);
}

TEST(TVrGradient, TinyAndEmptyAreas) {
    for (const TVrGradDirection direction :
         {TVrGradDirection::gdUpDown, TVrGradDirection::gdUpDownHalf, TVrGradDirection::gdLeftRight,
          TVrGradDirection::gdLeftRightHalf, TVrGradDirection::gdChord1,
          TVrGradDirection::gdChord2}) {
        const GradientLook look{colors::Red, colors::Blue, direction, false, 1};
        // The one pixel lies on the first line, except for gdChord2, whose first line runs
        // along the row below the area.
        const int step = direction == TVrGradDirection::gdChord2 ? 1 : 0;
        // Step 0 gives the start colour for whatever total, so the total of 2 can serve the
        // directions whose own total differs. Only gdChord2 depends on it: step 0 + 1 − 0 = 1 of 1
        // + 1.
        EXPECT_EQ(renderGradient({1, 1}, look).at(0, 0),
                  gradientStep(colors::Red, colors::Blue, step, 2));
        EXPECT_TRUE(renderGradient({0, 5}, look).empty());
        EXPECT_TRUE(renderGradient({5, 0}, look).empty());
    }
}

// Rounding a line down to its band divides by the width, so zero and negative widths are raised to
// 1 when they are set.
TEST(TVrGradient, ColorWidthIsAtLeastOne) {
    TVrGradient gradient("g");
    gradient.setColorWidth(0);
    EXPECT_EQ(gradient.colorWidth(), 1);
    gradient.setColorWidth(-4);
    EXPECT_EQ(gradient.colorWidth(), 1);
}

TEST(TVrGradient, RepaintFollowsSizeAndSettings) {
    TVrGradient gradient("VrGradient3");
    gradient.setBounds({1, 1, 87, 139});
    gradient.setStartColor(PaleBlue);
    gradient.setEndColor(BrightBlue);
    gradient.setDirection(TVrGradDirection::gdChord1);
    EXPECT_EQ(paintOf(gradient), renderGradient({87, 139}, chordLook()));
    // Painting again with nothing changed must give the same picture.
    EXPECT_EQ(paintOf(gradient), renderGradient({87, 139}, chordLook()));

    // The wider area changes the total from 226 to 259, so even pixels inside the old width get
    // new colours; stretching or reusing the earlier picture would fail.
    gradient.setBounds({1, 1, 120, 139});  // a wider panel
    EXPECT_EQ(paintOf(gradient), renderGradient({120, 139}, chordLook()));

    gradient.setSwapColors(true);
    GradientLook swapped = chordLook();
    swapped.swapColors = true;
    EXPECT_EQ(paintOf(gradient), renderGradient({120, 139}, swapped));
}

TEST(TVrGradient, PaintsOnlyItsOwnRectangle) {
    TVrGradient gradient("g");
    gradient.setBounds({0, 0, 4, 4});
    Bitmap canvas(10, 10, colors::White);
    Painter painter(canvas);
    // The child covers x and y 3 to 6, and the gradient paints from the child's own origin. Pixels
    // (2, 3) and (7, 7) lie just outside it.
    Painter inside = painter.child({3, 3, 4, 4});
    gradient.paint(inside);
    // No colours were set, so this is the default start colour on the gradient's first line.
    EXPECT_EQ(canvas.at(3, 3), colors::Lime);
    EXPECT_EQ(canvas.at(2, 3), colors::White);
    EXPECT_EQ(canvas.at(7, 7), colors::White);
}

}  // namespace
}  // namespace pellora::ui
