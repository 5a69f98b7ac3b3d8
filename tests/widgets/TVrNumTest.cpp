#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/TVrNum.h"

namespace pellora::ui {
namespace {

using test_support::paintOf;
using test_support::TestWindow;

// One pixel of each segment a … g and of the minus bar, as (column, row) in a cell: the first
// pixel of a segment (top row, leftmost column) is lit when the segment is, and unlit (not
// background) when it is not.
struct CellPixels {
    std::array<Point, 7> segments;
    Point minus;
};
const CellPixels Cell13x24{{{{1, 0}, {12, 2}, {12, 13}, {2, 22}, {0, 13}, {0, 2}, {3, 11}}},
                           {2, 11}};
const CellPixels Cell11x20{{{{1, 0}, {10, 2}, {10, 11}, {2, 18}, {0, 11}, {0, 2}, {3, 9}}}, {2, 8}};
// The lit segments of the digits 0 … 9.
const char* const DigitSegments[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                     "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

// What the cell at (x, y0) shows: its digit, ' ' for a blank place (all seven segments dim),
// '-' and '+' for a sign place with its bar lit or dim, '?' for anything else. Segments cut
// off at the display's edge are not read: a cut digit reads as the digit its visible
// segments fit.
char cellAt(const Bitmap& shown, const CellPixels& cell, Point at, const TVrPalette& palette) {
    const auto colourAt = [&](Point p) -> std::optional<Color> {
        const Point on{at.x + p.x, at.y + p.y};
        if (!shown.rect().contains(on))
            return std::nullopt;
        return shown.at(on.x, on.y);
    };
    if (colourAt(cell.segments[0]) == colors::Black) {
        const std::optional<Color> bar = colourAt(cell.minus);
        return bar == palette.high ? '-' : bar == palette.low ? '+' : '?';
    }
    const auto fits = [&](std::string_view lit) {
        for (std::size_t s = 0; s < cell.segments.size(); ++s) {
            const std::optional<Color> c = colourAt(cell.segments[s]);
            const bool on = lit.find(static_cast<char>('a' + s)) != std::string_view::npos;
            if (c && *c != (on ? palette.high : palette.low))
                return false;
        }
        return true;
    };
    if (fits(""))
        return ' ';
    for (int digit = 0; digit <= 9; ++digit) {
        if (fits(DigitSegments[digit]))
            return static_cast<char>('0' + digit);
    }
    return '?';
}

// The cells at `lefts` in row y0, read left to right.
std::string cellsAt(const Bitmap& shown, const CellPixels& cell, int y0,
                    const std::vector<int>& lefts, const TVrPalette& palette) {
    std::string text;
    for (const int x : lefts)
        text += cellAt(shown, cell, {x, y0}, palette);
    return text;
}

// Whether every pixel outside the cells at `lefts` in row y0 is the black background.
bool blackOutsideCells(const Bitmap& shown, Size cell, int y0, const std::vector<int>& lefts) {
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inCell = std::any_of(lefts.begin(), lefts.end(), [&](int left) {
                return Rect{left, y0, cell.width, cell.height}.contains({x, y});
            });
            if (!inCell && shown.at(x, y) != colors::Black)
                return false;
        }
    }
    return true;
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

const Display ClicksLeftDisplay{
    "vcLeft", {76, 26}, TVrNumStyle::ns13x24, 3, 4, {colors::Olive, colors::Yellow}, 9999};
const Display LevelDisplay{
    "vLevel", {77, 26}, TVrNumStyle::ns13x24, 2, 2, {colors::Green, colors::Lime}, 9999};
const Display ScoreDisplay{
    "vScore", {77, 26}, TVrNumStyle::ns11x20, 5, 2, {colors::Green, colors::Lime}, 99999};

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
        std::vector<int> cellLefts;
        const char* cells;
    };
    const std::vector<Case> cases = {
        {ClicksLeftDisplay, 0, 1, {14, 31, 48}, "  0"},
        {ClicksLeftDisplay, 150, 1, {14, 31, 48}, "150"},
        {LevelDisplay, 1, 1, {24, 39}, " 1"},
        {LevelDisplay, 10, 1, {24, 39}, "10"},
        // Too long for its places: starts where two places would and runs on, cut at the edge.
        {LevelDisplay, 123, 1, {24, 39, 54}, "123"},
        {LevelDisplay, 1234, 1, {24, 39, 54, 69}, "1234"},
        {ScoreDisplay, 2342, 3, {7, 20, 33, 46, 59}, " 2342"},
        {ScoreDisplay, 99999, 3, {7, 20, 33, 46, 59}, "99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.display.name) + " = " + std::to_string(c.value));
        TVrNum display(c.display.name);
        configure(display, c.display);
        display.setValue(c.value);
        const Bitmap shown = paintOf(display);
        const bool big = c.display.style == TVrNumStyle::ns13x24;
        EXPECT_EQ(cellsAt(shown, big ? Cell13x24 : Cell11x20, c.y0, c.cellLefts, c.display.palette),
                  c.cells);
        EXPECT_TRUE(blackOutsideCells(shown, big ? Size{13, 24} : Size{11, 20}, c.y0, c.cellLefts));
    }
}

TEST(TVrNum, FifthDigitOfAFullScoreEndsAtColumn69) {
    TVrNum score("vScore");
    configure(score, ScoreDisplay);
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
    configure(clicks, ClicksLeftDisplay);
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
    const std::vector<int> lefts{8, 23, 38};
    display.setValue(-7);
    EXPECT_EQ(cellsAt(paintOf(display), Cell13x24, 0, lefts, palette), "- 7");
    EXPECT_TRUE(blackOutsideCells(paintOf(display), {13, 24}, 0, lefts));
    display.setValue(7);
    EXPECT_EQ(cellsAt(paintOf(display), Cell13x24, 0, lefts, palette), "+ 7");
    EXPECT_TRUE(blackOutsideCells(paintOf(display), {13, 24}, 0, lefts));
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
    configure(display, LevelDisplay);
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
