#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/TVrNum.h"

namespace pellora::ui {
namespace {

using testing::paintOf;
using testing::TestWindow;

struct Placed {
    int x;
    int cell;
};

// What a display must show: black everywhere except the listed cells at row y0.
Bitmap expectedDisplay(Size size, TVrNumStyle style, const TVrPalette& palette, int y0,
                       const std::vector<Placed>& cells) {
    Bitmap expected(size.width, size.height, colors::Black);
    Painter painter(expected);
    for (const Placed& p : cells)
        drawDigitCell(painter, style, p.cell, {p.x, y0}, palette);
    return expected;
}

struct Display {
    const char* name;
    Size size;
    TVrNumStyle style;
    int digits;
    int spacing;
    TVrPalette palette;
    int max;
};

const Display kClicksLeft{
    "vcLeft", {76, 26}, TVrNumStyle::ns13x24, 3, 4, {colors::Olive, colors::Yellow}, 9999};
const Display kLevel{"vLevel", {77, 26}, TVrNumStyle::ns13x24, 2, 2, {colors::Green, colors::Lime},
                     9999};
const Display kScore{"vScore", {77, 26}, TVrNumStyle::ns11x20, 5, 2, {colors::Green, colors::Lime},
                     99999};

void configure(TVrNum& display, const Display& d) {
    display.setBounds({8, 100, d.size.width, d.size.height});
    display.setStyle(d.style);
    display.setDigits(d.digits);
    display.setSpacing(d.spacing);
    display.setPalette(d.palette);
    display.setColor(colors::Black);
    display.setMax(d.max);
}

TEST(VrNumText, PaddingBlankingAndLongNumbers) {
    struct Case {
        int value;
        int digits;
        bool leadingZero;
        bool zeroBlank;
        const char* text;
    };
    const Case cases[] = {
        {0, 3, false, false, "  0"},    {150, 3, false, false, "150"},
        {7, 4, true, false, "0007"},    {0, 2, false, true, "  "},
        {0, 2, true, true, "  "},       {123, 2, false, false, "123"},
        {-42, 4, false, false, "  42"}, {INT_MIN, 1, false, false, "2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vrNumText(c.value, c.digits, c.leadingZero, c.zeroBlank), c.text) << c.value;
    }
}

TEST(TVrNum, WindowDisplaysPlaceTheirCells) {
    struct Case {
        const Display& display;
        int value;
        int y0;
        std::vector<Placed> cells;
    };
    const std::vector<Case> cases = {
        {kClicksLeft, 0, 1, {{14, kBlankCell}, {31, kBlankCell}, {48, 0}}},
        {kClicksLeft, 150, 1, {{14, 1}, {31, 5}, {48, 0}}},
        {kLevel, 1, 1, {{24, kBlankCell}, {39, 1}}},
        {kLevel, 10, 1, {{24, 1}, {39, 0}}},
        // Too long for its places: starts where two places would and runs on, cut at the edge.
        {kLevel, 123, 1, {{24, 1}, {39, 2}, {54, 3}}},
        {kLevel, 1234, 1, {{24, 1}, {39, 2}, {54, 3}, {69, 4}}},
        {kScore, 2342, 3, {{7, kBlankCell}, {20, 2}, {33, 3}, {46, 4}, {59, 2}}},
        {kScore, 99999, 3, {{7, 9}, {20, 9}, {33, 9}, {46, 9}, {59, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display.name) + " = " + std::to_string(c.value));
        TVrNum display(c.display.name);
        configure(display, c.display);
        display.setValue(c.value);
        const Bitmap shown = paintOf(display);
        EXPECT_EQ(shown, expectedDisplay(c.display.size, c.display.style, c.display.palette, c.y0,
                                         c.cells));
    }
}

TEST(TVrNum, FifthDigitOfAFullScoreEndsAtColumn69) {
    TVrNum score("vScore");
    configure(score, kScore);
    score.setValue(99999);
    const Bitmap shown = paintOf(score);
    // Segment a of the last 9 spans columns 1–9 of the cell at x 59; column 10 is segment b.
    EXPECT_EQ(shown.at(60, 3), colors::Lime);
    EXPECT_EQ(shown.at(69, 3 + 2), colors::Lime);
    EXPECT_EQ(shown.at(70, 3 + 2), colors::Black);
    EXPECT_EQ(shown.at(6, 3 + 2), colors::Black);
    EXPECT_EQ(shown.at(7, 3 + 2), colors::Lime);
}

TEST(TVrNum, ClicksLeftZeroShowsDimOliveBlanks) {
    TVrNum clicks("vcLeft");
    configure(clicks, kClicksLeft);
    clicks.setValue(1);
    clicks.setValue(0);
    const Bitmap shown = paintOf(clicks);
    EXPECT_EQ(shown.at(14 + 1, 1), colors::Olive);   // first pixel of segment a, unlit
    EXPECT_EQ(shown.at(14 + 2, 1), colors::Black);   // its unlit neighbour
    EXPECT_EQ(shown.at(48 + 2, 1), colors::Yellow);  // the lit 0
}

TEST(TVrNum, SignCellWhileMinIsNegative) {
    TVrNum display("signed");
    display.setBounds({0, 0, 60, 24});
    display.setMin(-50);
    display.setDigits(2);
    const TVrPalette palette;
    // Three cells of 13 and two gaps of 2: 43 wide, centred at (60 − 43) div 2 = 8.
    display.setValue(-7);
    EXPECT_EQ(paintOf(display), expectedDisplay({60, 24}, TVrNumStyle::ns13x24, palette, 0,
                                                {{8, kMinusCell}, {23, kBlankCell}, {38, 7}}));
    display.setValue(7);
    EXPECT_EQ(paintOf(display), expectedDisplay({60, 24}, TVrNumStyle::ns13x24, palette, 0,
                                                {{8, kNoSignCell}, {23, kBlankCell}, {38, 7}}));
}

TEST(TVrNum, AlignmentsAndBackground) {
    struct Case {
        TVrNumAlignment alignment;
        int x0;
    };
    // One cell 13 wide in a widget 40 wide.
    for (const Case& c :
         {Case{TVrNumAlignment::naLeftJustify, 0}, Case{TVrNumAlignment::naCenter, 13},
          Case{TVrNumAlignment::naRightJustify, 27}}) {
        TVrNum display("aligned");
        display.setBounds({0, 0, 40, 30});
        display.setDigits(1);
        display.setColor(colors::Red);
        display.setAlignment(c.alignment);
        display.setValue(8);
        const Bitmap shown = paintOf(display);
        EXPECT_EQ(shown.at(c.x0 + 1, 3), colors::Lime);  // y0 = (30 − 24) div 2
        EXPECT_EQ(shown.at(c.x0 + 1, 2), colors::Red);
        EXPECT_EQ(vrNumBlockLeft(c.alignment, 40, 13), c.x0);
    }
    EXPECT_EQ(vrNumBlockLeft(TVrNumAlignment::naCenter, 10, 13), -1);
}

TEST(TVrNum, WritesAreClampedIntoTheRange) {
    struct Case {
        int min;
        int max;
        int written;
        int stored;
    };
    const Case cases[] = {
        {0, 9999, -5, 0},           {0, 9999, 12000, 9999}, {0, 99999, 99999, 99999},
        {0, 99999, INT_MAX, 99999}, {0, 9999, INT_MIN, 0},  {-10, 10, -11, -10},
    };
    for (const Case& c : cases) {
        TVrNum display("clamped");
        display.setMax(c.max);
        display.setMin(c.min);
        display.setValue(c.written);
        EXPECT_EQ(display.value(), c.stored) << c.written;
    }
}

TEST(TVrNum, NarrowingTheRangeClampsTheHeldValue) {
    TVrNum display("narrowed");
    display.setValue(5000);
    display.setMax(100);
    EXPECT_EQ(display.value(), 100);
    display.setMin(200);
    EXPECT_EQ(display.value(), 200);
}

TEST(TVrNum, AChangedValueIsOnScreenBeforeTheWriteReturns) {
    TestWindow window;
    TVrNum display("vLevel");
    display.setParent(window.root);
    configure(display, kLevel);
    display.setValue(1);
    window.target.repaintedNow.clear();

    Color paintedDuringWrite = 0;
    window.target.onRepaintNow = [&](const Rect&) {
        paintedDuringWrite = paintOf(display).at(39 + 2, 1);  // segment a of the second place
    };
    display.setValue(10);
    ASSERT_EQ(window.target.repaintedNow.size(), 1u);
    EXPECT_EQ(window.target.repaintedNow[0], display.windowRect());
    EXPECT_EQ(paintedDuringWrite, colors::Lime);  // the 0 of 10, lit

    // The held value, or one clamped to it, changes nothing.
    display.setValue(10);
    display.setMax(10);
    display.setValue(50);
    EXPECT_EQ(window.target.repaintedNow.size(), 1u);
}

}  // namespace
}  // namespace pellora::ui
