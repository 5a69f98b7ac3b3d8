/*
 * Checks the digit strips and clock separators of the LED styles. A strip holds thirteen equal
 * cells side by side, and countCell and cellPixel turn a cell number into strip columns for the
 * tests. Two styles are compared with exact positions and pixel counts, while a broader test holds
 * all five to rules that any seven-segment set must meet. Lit, unlit and background pixels are
 * told apart throughout, since an unlit segment still shows a dotted pattern.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ui/widgets/LedStrips.h"

namespace pellora::ui {
namespace {

struct PixelCount {
    int lit = 0;
    int unlit = 0;
};

// Each comparison adds 0 or 1. Background pixels go into neither count, so the two sums may stay
// below the cell's area.
PixelCount countCell(TVrNumStyle style, int cell) {
    const Size size = digitCellSize(style);
    const LedImage& strip = digitStrip(style);
    PixelCount count;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const LedPixel kind = strip.at(cell * size.width + x, y);
            count.lit += kind == LedPixel::Lit;
            count.unlit += kind == LedPixel::Unlit;
        }
    }
    return count;
}

// Column and row count from the cell's own corner: column 2 of cell 3 in a strip with cells 13
// wide is strip column 41. A column at or past the cell width would read from the next cell.
LedPixel cellPixel(TVrNumStyle style, int cell, int column, int row) {
    return digitStrip(style).at(cell * digitCellSize(style).width + column, row);
}

TEST(DigitStrip, EveryStyleHasThirteenCellsOfItsSize) {
    struct Case {
        TVrNumStyle style;
        Size strip;
        Size separator;
    };
    // Strip widths are thirteen times the cell width, such as 169 = 13 × 13 and 143 = 13 × 11. The
    // separator is a separate image as high as the digits but narrower.
    const Case cases[] = {
        {TVrNumStyle::ns13x24, {169, 24}, {6, 24}}, {TVrNumStyle::ns11x20, {143, 20}, {6, 20}},
        {TVrNumStyle::ns7x13, {91, 13}, {3, 13}},   {TVrNumStyle::ns12x17, {156, 17}, {7, 17}},
        {TVrNumStyle::ns5x7, {52, 7}, {3, 7}},
    };
    for (const Case& c : cases) {
        const LedImage& strip = digitStrip(c.style);
        EXPECT_EQ(Size(strip.width(), strip.height()), c.strip);
        EXPECT_EQ(digitCellSize(c.style), Size(c.strip.width / 13, c.strip.height));
        const LedImage& separator = clockSeparator(c.style);
        EXPECT_EQ(Size(separator.width(), separator.height()), c.separator);
    }
    // The cell is narrower than the style's name suggests: 52 / 13 = 4 columns.
    EXPECT_EQ(digitCellSize(TVrNumStyle::ns5x7).width, 4);
}

// The first pixel of each segment (top row, leftmost column) in the two strips the window
// uses, in the order a b c d e f g.
struct SegmentOrigins {
    TVrNumStyle style;
    std::array<Point, 7> first;  // (column, row)
};
const SegmentOrigins Origins[] = {
    {TVrNumStyle::ns13x24, {{{1, 0}, {12, 2}, {12, 13}, {2, 22}, {0, 13}, {0, 2}, {3, 11}}}},
    {TVrNumStyle::ns11x20, {{{1, 0}, {10, 2}, {10, 11}, {2, 18}, {0, 11}, {0, 2}, {3, 9}}}},
};

TEST(DigitStrip, DigitsLightTheirSegmentsAndDotTheOthers) {
    // Indexed by cell number, with the digits first. The loop below runs through BlankCell, so the
    // table must reach that index.
    const std::string lit[] = {"abcdef", "bc",  "abdeg",   "abcdg",  "bcfg", "acdfg",
                               "acdefg", "abc", "abcdefg", "abcdfg", ""};
    for (const SegmentOrigins& o : Origins) {
        for (int cell = 0; cell <= BlankCell; ++cell) {
            for (int s = 0; s < 7; ++s) {
                // Segment s is lit when its letter occurs in the cell's string. For cell 1, "bc"
                // makes s = 1 and s = 2 lit and the other five unlit.
                const bool on = lit[cell].find(static_cast<char>('a' + s)) != std::string::npos;
                const Point p = o.first[s];
                SCOPED_TRACE(std::string("cell ") + std::to_string(cell) + " segment " +
                             static_cast<char>('a' + s));
                // An unlit segment keeps its first pixel and drops the next one along it.
                EXPECT_EQ(cellPixel(o.style, cell, p.x, p.y), on ? LedPixel::Lit : LedPixel::Unlit);
                // The neighbour must lie inside the same segment, so the step follows the
                // segment's direction. In the 13 × 24 style, segment a goes from (1, 0) to (2, 0),
                // and segment b from (12, 2) to (12, 3).
                const bool across = s == 0 || s == 3 || s == 6;  // a, d and g lie flat
                EXPECT_EQ(cellPixel(o.style, cell, p.x + (across ? 1 : 0), p.y + (across ? 0 : 1)),
                          on ? LedPixel::Lit : LedPixel::Background);
            }
        }
    }
}

TEST(DigitStrip, PixelCountsMatchTheSegmentShapes) {
    struct Case {
        TVrNumStyle style;
        int cell;
        PixelCount expected;
    };
    // Cell 8 gives the full area of all seven segments and the blank cell gives their dotted form.
    // Digit 1 lights b and c, which take 14 of the 53 dots when unlit, so 39 dots remain. A dotted
    // minus bar keeps the larger half of an odd area: 14 of 27 and 11 of 21.
    const Case cases[] = {
        {TVrNumStyle::ns13x24, 8, {120, 0}},         {TVrNumStyle::ns13x24, BlankCell, {0, 67}},
        {TVrNumStyle::ns13x24, NoSignCell, {0, 14}}, {TVrNumStyle::ns13x24, MinusCell, {27, 0}},
        {TVrNumStyle::ns11x20, 8, {92, 0}},          {TVrNumStyle::ns11x20, BlankCell, {0, 53}},
        {TVrNumStyle::ns11x20, NoSignCell, {0, 11}}, {TVrNumStyle::ns11x20, MinusCell, {21, 0}},
        {TVrNumStyle::ns11x20, 1, {24, 53 - 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const PixelCount count = countCell(c.style, c.cell);
        EXPECT_EQ(count.lit, c.expected.lit);
        EXPECT_EQ(count.unlit, c.expected.unlit);
    }
}

TEST(DigitStrip, CheckerboardOfAnUnlitSegment) {
    // Segment a of the 13 × 24 blank cell: row 0 columns 1–11, row 1 columns 2–10.
    const auto a = [](int column, int row) {
        return cellPixel(TVrNumStyle::ns13x24, BlankCell, column, row);
    };
    // The second row starts one column further in, and so do its dots. Dots therefore never touch
    // along a row or column: (1, 0) is followed by (3, 0) in its row and by (2, 1) diagonally.
    EXPECT_EQ(a(0, 0), LedPixel::Background);  // outside the segment
    EXPECT_EQ(a(1, 0), LedPixel::Unlit);
    EXPECT_EQ(a(2, 0), LedPixel::Background);
    EXPECT_EQ(a(11, 0), LedPixel::Unlit);
    EXPECT_EQ(a(12, 0), LedPixel::Background);
    EXPECT_EQ(a(1, 1), LedPixel::Background);  // outside the segment's second row
    EXPECT_EQ(a(2, 1), LedPixel::Unlit);
    EXPECT_EQ(a(3, 1), LedPixel::Background);
    EXPECT_EQ(a(10, 1), LedPixel::Unlit);
}

TEST(DigitStrip, SignCellsHoldOnlyTheMinusBar) {
    // These two points are the first pixels of segments a and f, which even the blank digit cell
    // marks as unlit. Background here shows that the sign cells carry no digit segments.
    for (const int cell : {NoSignCell, MinusCell}) {
        EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, cell, 1, 0), LedPixel::Background);
        EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, cell, 0, 2), LedPixel::Background);
    }
    // The bar covers columns 2 to 10 and rows 11 to 13, which is the 9 × 3 = 27 pixels counted
    // above. It begins one column before segment g of the digits, so the two shapes can't be
    // swapped.
    EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, MinusCell, 2, 11), LedPixel::Lit);
    EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, MinusCell, 10, 13), LedPixel::Lit);
    EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, MinusCell, 11, 12), LedPixel::Background);
    EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, NoSignCell, 2, 11), LedPixel::Unlit);
    EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, NoSignCell, 3, 11), LedPixel::Background);
    EXPECT_EQ(cellPixel(TVrNumStyle::ns13x24, NoSignCell, 3, 12), LedPixel::Unlit);
}

// The strips of the smaller styles are our own design; they must still read as seven segments.
TEST(DigitStrip, EveryStripIsAConsistentSevenSegmentSet) {
    for (const TVrNumStyle style : {TVrNumStyle::ns13x24, TVrNumStyle::ns11x20, TVrNumStyle::ns7x13,
                                    TVrNumStyle::ns12x17, TVrNumStyle::ns5x7}) {
        const Size cell = digitCellSize(style);
        const LedImage& strip = digitStrip(style);
        const auto at = [&](int c, int x, int y) { return strip.at(c * cell.width + x, y); };
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                // Eight lights every segment pixel; every digit lights a part of them, and the
                // blank cell shows the unlit pattern of the same shapes.
                const bool segment = at(8, x, y) == LedPixel::Lit;
                // Digits may light only what the 8 lights. A stray lit pixel in one digit fails
                // here even when the digits still differ from each other.
                for (int digit = 0; digit <= 9; ++digit) {
                    if (at(digit, x, y) == LedPixel::Lit) {
                        EXPECT_TRUE(segment);
                    }
                }
                if (at(BlankCell, x, y) != LedPixel::Background) {
                    EXPECT_TRUE(segment);
                }
                EXPECT_NE(at(BlankCell, x, y), LedPixel::Lit);
            }
        }
        // Compares each of the 45 pairs once. The loop conditions include differ, so the scan
        // stops at the first pixel that tells the two digits apart.
        for (int d1 = 0; d1 <= 9; ++d1) {
            for (int d2 = d1 + 1; d2 <= 9; ++d2) {
                bool differ = false;
                for (int y = 0; y < cell.height && !differ; ++y) {
                    for (int x = 0; x < cell.width && !differ; ++x) {
                        differ = at(d1, x, y) != at(d2, x, y);
                    }
                }
                EXPECT_TRUE(differ) << d1 << " and " << d2;
            }
        }
        EXPECT_GT(countCell(style, MinusCell).lit, 0);
    }
}

TEST(ClockSeparator, DotsOfTheTwoUsedStyles) {
    struct Case {
        TVrNumStyle style;
        int upperRow;
        int lowerRow;
    };
    for (const Case& c : {Case{TVrNumStyle::ns13x24, 7, 16}, Case{TVrNumStyle::ns11x20, 5, 13}}) {
        const LedImage& image = clockSeparator(c.style);
        int lit = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Each dot is 2 × 2, in columns 2 and 3 and in the given row and the one below it.
                const bool dot = (x == 2 || x == 3) && (y == c.upperRow || y == c.upperRow + 1 ||
                                                        y == c.lowerRow || y == c.lowerRow + 1);
                EXPECT_EQ(image.at(x, y), dot ? LedPixel::Lit : LedPixel::Background)
                    << x << "," << y;
                lit += dot;
            }
        }
        // The sum counts expected dot pixels, not those read from the image. It reaches 2 columns
        // × 4 rows = 8 only if both dots lie wholly inside the image.
        EXPECT_EQ(lit, 8);
    }
}

}  // namespace
}  // namespace pellora::ui
