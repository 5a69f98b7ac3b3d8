#include "ui/widgets/LedStrips.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace pellora::ui {
namespace {

// Rows firstRow … lastRow, columns firstColumn … lastColumn, all inclusive, of one cell.
struct Run {
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
};
using Shape = std::vector<Run>;

// The seven segments a … g in that order, and the minus bar.
struct SegmentTable {
    Size cell;
    std::array<Shape, 7> segments;
    Shape minus;
};

constexpr int SegmentA = 0, SegmentB = 1, SegmentC = 2, SegmentD = 3, SegmentE = 4, SegmentF = 5,
              SegmentG = 6;

// Bit s set: segment s is lit in that digit.
constexpr std::array<std::uint8_t, 10> DigitSegments = {
    0b0111111,  // 0: a b c d e f
    0b0000110,  // 1: b c
    0b1011011,  // 2: a b d e g
    0b1001111,  // 3: a b c d g
    0b1100110,  // 4: b c f g
    0b1101101,  // 5: a c d f g
    0b1111101,  // 6: a c d e f g
    0b0000111,  // 7: a b c
    0b1111111,  // 8: all
    0b1101111,  // 9: a b c d f g
};

SegmentTable segmentTable(TVrNumStyle style) {
    SegmentTable t{};
    switch (style) {
        case TVrNumStyle::ns13x24:
            t.cell = {13, 24};
            t.segments[SegmentA] = {{0, 0, 1, 11}, {1, 1, 2, 10}};
            t.segments[SegmentF] = {{2, 2, 0, 0}, {3, 9, 0, 1}, {10, 10, 0, 0}};
            t.segments[SegmentB] = {{2, 2, 12, 12}, {3, 9, 11, 12}, {10, 10, 12, 12}};
            t.segments[SegmentG] = {{11, 11, 3, 9}, {12, 12, 2, 10}};
            t.segments[SegmentE] = {{13, 13, 0, 0}, {14, 20, 0, 1}, {21, 21, 0, 0}};
            t.segments[SegmentC] = {{13, 13, 12, 12}, {14, 20, 11, 12}, {21, 21, 12, 12}};
            t.segments[SegmentD] = {{22, 22, 2, 10}, {23, 23, 1, 11}};
            t.minus = {{11, 13, 2, 10}};
            break;
        case TVrNumStyle::ns11x20:
            t.cell = {11, 20};
            t.segments[SegmentA] = {{0, 0, 1, 9}, {1, 1, 2, 8}};
            t.segments[SegmentF] = {{2, 2, 0, 0}, {3, 7, 0, 1}, {8, 8, 0, 0}};
            t.segments[SegmentB] = {{2, 2, 10, 10}, {3, 7, 9, 10}, {8, 8, 10, 10}};
            t.segments[SegmentG] = {{9, 9, 3, 7}, {10, 10, 2, 8}};
            t.segments[SegmentE] = {{11, 11, 0, 0}, {12, 16, 0, 1}, {17, 17, 0, 0}};
            t.segments[SegmentC] = {{11, 11, 10, 10}, {12, 16, 9, 10}, {17, 17, 10, 10}};
            t.segments[SegmentD] = {{18, 18, 2, 8}, {19, 19, 1, 9}};
            t.minus = {{8, 10, 2, 8}};
            break;
        case TVrNumStyle::ns12x17:
            t.cell = {12, 17};
            t.segments[SegmentA] = {{0, 0, 1, 10}, {1, 1, 2, 9}};
            t.segments[SegmentF] = {{2, 2, 0, 0}, {3, 6, 0, 1}, {7, 7, 0, 0}};
            t.segments[SegmentB] = {{2, 2, 11, 11}, {3, 6, 10, 11}, {7, 7, 11, 11}};
            t.segments[SegmentG] = {{8, 8, 2, 9}};
            t.segments[SegmentE] = {{9, 9, 0, 0}, {10, 13, 0, 1}, {14, 14, 0, 0}};
            t.segments[SegmentC] = {{9, 9, 11, 11}, {10, 13, 10, 11}, {14, 14, 11, 11}};
            t.segments[SegmentD] = {{15, 15, 2, 9}, {16, 16, 1, 10}};
            t.minus = {{7, 9, 2, 9}};
            break;
        case TVrNumStyle::ns7x13:
            t.cell = {7, 13};
            t.segments[SegmentA] = {{0, 0, 1, 5}};
            t.segments[SegmentF] = {{1, 5, 0, 0}};
            t.segments[SegmentB] = {{1, 5, 6, 6}};
            t.segments[SegmentG] = {{6, 6, 1, 5}};
            t.segments[SegmentE] = {{7, 11, 0, 0}};
            t.segments[SegmentC] = {{7, 11, 6, 6}};
            t.segments[SegmentD] = {{12, 12, 1, 5}};
            t.minus = {{6, 6, 1, 5}};
            break;
        case TVrNumStyle::ns5x7:
            // The smallest strip is 52 pixels wide, so its cells are 4 pixels, not 5.
            t.cell = {4, 7};
            t.segments[SegmentA] = {{0, 0, 1, 2}};
            t.segments[SegmentF] = {{1, 2, 0, 0}};
            t.segments[SegmentB] = {{1, 2, 3, 3}};
            t.segments[SegmentG] = {{3, 3, 1, 2}};
            t.segments[SegmentE] = {{4, 5, 0, 0}};
            t.segments[SegmentC] = {{4, 5, 3, 3}};
            t.segments[SegmentD] = {{6, 6, 1, 2}};
            t.minus = {{3, 3, 1, 2}};
            break;
    }
    return t;
}

// A lit shape has every pixel lit. An unlit one is a checkerboard that keeps the shape's first
// pixel (top row, leftmost column) and every pixel of the same row + column parity, so a dark
// segment still shows its outline as a dim dotted pattern.
void drawShape(LedImage& image, int cellLeft, const Shape& shape, bool lit) {
    const Run& first = shape.front();
    const int unlitParity = (first.firstRow + first.firstColumn) % 2;
    for (const Run& run : shape) {
        for (int row = run.firstRow; row <= run.lastRow; ++row) {
            for (int column = run.firstColumn; column <= run.lastColumn; ++column)
                if (lit)
                    image.set(cellLeft + column, row, LedPixel::Lit);
                else if ((row + column) % 2 == unlitParity)
                    image.set(cellLeft + column, row, LedPixel::Unlit);
        }
    }
}

LedImage buildStrip(TVrNumStyle style) {
    const SegmentTable table = segmentTable(style);
    LedImage strip(StripCells * table.cell.width, table.cell.height);
    for (int cell = 0; cell <= BlankCell; ++cell) {
        const std::uint8_t lit = cell < BlankCell ? DigitSegments[cell] : 0;
        for (int s = 0; s < 7; ++s)
            drawShape(strip, cell * table.cell.width, table.segments[s], (lit >> s) & 1);
    }
    drawShape(strip, NoSignCell * table.cell.width, table.minus, false);
    drawShape(strip, MinusCell * table.cell.width, table.minus, true);
    return strip;
}

LedImage buildSeparator(Size size, const Shape& dots) {
    LedImage image(size.width, size.height);
    for (const Run& dot : dots) {
        for (int row = dot.firstRow; row <= dot.lastRow; ++row)
            for (int column = dot.firstColumn; column <= dot.lastColumn; ++column)
                image.set(column, row, LedPixel::Lit);
    }
    return image;
}

std::size_t styleIndex(TVrNumStyle style) {
    return static_cast<std::size_t>(style);
}

// A picture scaled once for each scale it is shown at: a game has one scale, a test a few.
const LedImage& scaledOnce(const LedImage& image, int cells, TVrNumStyle style, bool separator,
                           DensityScale scale) {
    static std::map<std::tuple<TVrNumStyle, bool, int, int>, LedImage> made;
    const auto key = std::make_tuple(style, separator, scale.numerator, scale.denominator);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, scaledCells(image, cells, scale)).first;
    return found->second;
}

const LedImage& unscaledStrip(TVrNumStyle style) {
    static const std::array<LedImage, 5> strips = {
        buildStrip(TVrNumStyle::ns13x24), buildStrip(TVrNumStyle::ns11x20),
        buildStrip(TVrNumStyle::ns7x13), buildStrip(TVrNumStyle::ns12x17),
        buildStrip(TVrNumStyle::ns5x7)};
    return strips[styleIndex(style)];
}

const LedImage& unscaledSeparator(TVrNumStyle style) {
    // The two dots sit level with the gaps between the upper and lower digit segments.
    static const std::array<LedImage, 5> separators = {
        buildSeparator({6, 24}, {{7, 8, 2, 3}, {16, 17, 2, 3}}),
        buildSeparator({6, 20}, {{5, 6, 2, 3}, {13, 14, 2, 3}}),
        buildSeparator({3, 13}, {{4, 4, 1, 1}, {8, 8, 1, 1}}),
        buildSeparator({7, 17}, {{5, 6, 2, 4}, {10, 11, 2, 4}}),
        buildSeparator({3, 7}, {{2, 2, 1, 1}, {4, 4, 1, 1}})};
    return separators[styleIndex(style)];
}

}  // namespace

const LedImage& digitStrip(TVrNumStyle style, DensityScale scale) {
    if (scale.isIdentity())
        return unscaledStrip(style);
    return scaledOnce(unscaledStrip(style), StripCells, style, false, scale);
}

Size digitCellSize(TVrNumStyle style, DensityScale scale) {
    const LedImage& strip = digitStrip(style, scale);
    return {strip.width() / StripCells, strip.height()};
}

const LedImage& clockSeparator(TVrNumStyle style, DensityScale scale) {
    if (scale.isIdentity())
        return unscaledSeparator(style);
    return scaledOnce(unscaledSeparator(style), 1, style, true, scale);
}

void drawDigitCell(Painter& painter, TVrNumStyle style, int cell, Point at,
                   const TVrPalette& palette, DensityScale scale) {
    assert(cell >= 0 && cell < StripCells);
    const Size size = digitCellSize(style, scale);
    drawLedImage(painter, digitStrip(style, scale), {cell * size.width, 0, size.width, size.height},
                 at, palette);
}

}  // namespace pellora::ui
