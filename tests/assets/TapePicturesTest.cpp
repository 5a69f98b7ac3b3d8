/*
 * Checks the 44 by 102 tape pictures in two ways. The boundary tables say where tread, face and
 * core lie in each row, and expectedPart turns them into one part per pixel, which the
 * parameterised test compares with the picture of each tape from 1 to 14. The other tests look at
 * colours: the key colour, sampled shades of five tapes, and how the tread's brightness runs down
 * the rows. They share the TreadLeft table to find a pixel that is surely tread.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/RodShading.h"
#include "assets/TapePictures.h"

namespace pellora::assets {
namespace {

using ui::Color;
using ui::rgb;

// A run of rows, first and last both included, that share one boundary column.
struct RowRange {
    int first;
    int last;
    int column;
};

// Where the tread starts in each row.
constexpr std::array<RowRange, 19> TreadLeft{{{0, 0, 9},
                                              {1, 1, 8},
                                              {2, 3, 7},
                                              {4, 6, 6},
                                              {7, 10, 5},
                                              {11, 15, 4},
                                              {16, 21, 3},
                                              {22, 27, 2},
                                              {28, 36, 1},
                                              {37, 67, 0},
                                              {68, 76, 1},
                                              {77, 83, 2},
                                              {84, 88, 3},
                                              {89, 93, 4},
                                              {94, 96, 5},
                                              {97, 98, 6},
                                              {99, 99, 7},
                                              {100, 100, 8},
                                              {101, 101, 9}}};
// Where the end face ends in each row.
constexpr std::array<RowRange, 11> FaceRight{{{0, 0, 37},
                                              {1, 2, 38},
                                              {3, 5, 39},
                                              {6, 10, 40},
                                              {11, 16, 41},
                                              {17, 80, 42},
                                              {81, 87, 41},
                                              {88, 92, 40},
                                              {93, 96, 39},
                                              {97, 99, 38},
                                              {100, 101, 37}}};
// Where the core (the rod seen through the roll) starts, rows 26 … 75.
constexpr std::array<RowRange, 5> CoreLeft{
    {{26, 27, 38}, {28, 29, 37}, {30, 72, 36}, {73, 74, 37}, {75, 75, 38}}};

// Gives the column of the first range that holds the row, or -1 when none does. TreadLeft and
// FaceRight cover rows 0 to 101 without a gap; CoreLeft covers only the core rows.
template <std::size_t N>
int columnFor(const std::array<RowRange, N>& table, int row) {
    for (const RowRange& r : table)
        if (row >= r.first && row <= r.last)
            return r.column;
    return -1;
}

// The rod's shading starts at the first core row: tape row 26 takes entry 0 and row 75 entry 49.
// Call it for core rows only, as a smaller row would wrap round to a huge index.
Color rodGrey(int tapeRow) {
    const int g = RodGreyByRow[static_cast<std::size_t>(tapeRow - 26)];
    return rgb(g, g, g);
}

bool isCoreRow(int row) {
    return row >= 26 && row <= 75;
}

// Which part each pixel of a tape picture belongs to, from the rules alone.
enum class Part { Tread, Face, Rod, Transparent };

// The order of the tests settles overlaps. In row 50 the tread takes columns 0 to 26, the core 36
// to 43, and the face keeps 27 to 35. Asked before the core, the face would claim columns up to 42
// there.
Part expectedPart(int column, int row) {
    const int tread = columnFor(TreadLeft, row);
    if (column >= tread && column < tread + 27)
        return Part::Tread;
    // The isCoreRow test must come first: in other rows the lookup gives -1, and every column
    // outside the tread would then count as rod.
    if (isCoreRow(row) && column >= columnFor(CoreLeft, row))
        return Part::Rod;
    if (column >= tread + 27 && column <= columnFor(FaceRight, row))
        return Part::Face;
    // Among the core rows the tread reaches column 0 only from row 37 to 67. Above and below that
    // its edge curves inwards and the rod shows to its left; in column 1 that holds for row 26
    // alone.
    const bool rodBehindLeftEdge =
        (column == 0 && ((row >= 26 && row <= 36) || (row >= 68 && row <= 75))) ||
        (column == 1 && row == 26);
    if (rodBehindLeftEdge)
        return Part::Rod;
    return Part::Transparent;
}

class EveryTape : public testing::TestWithParam<int> {};

TEST_P(EveryTape, EachPixelBelongsToTheRightPart) {
    const int tape = GetParam();
    const ui::Bitmap picture = buildTapePicture(tape);
    ASSERT_EQ(picture.size(), (ui::Size{44, 102}));
    const Color key = tapeKeyColour(tape);
    EXPECT_EQ(picture.at(0, 101), key) << "the key colour is the bottom-left pixel's";
    for (int row = 0; row < 102; ++row) {
        // The leftmost tread pixel stands for its whole row, so the other 26 are compared with it
        // and not with a fixed shade.
        const Color tread = picture.at(columnFor(TreadLeft, row), row);
        for (int column = 0; column < 44; ++column) {
            const Color c = picture.at(column, row);
            SCOPED_TRACE("tape " + std::to_string(tape) + " column " + std::to_string(column) +
                         " row " + std::to_string(row));
            switch (expectedPart(column, row)) {
                case Part::Tread:
                    EXPECT_EQ(c, tread) << "one colour per tread row";
                    break;
                case Part::Rod:
                    EXPECT_EQ(c, rodGrey(row));
                    break;
                case Part::Face:
                    EXPECT_NE(c, key);
                    break;
                case Part::Transparent:
                    EXPECT_EQ(c, key);
                    break;
            }
            // A tread, rod or face pixel in the key colour could not be told from the transparent
            // ones around the roll.
            if (expectedPart(column, row) != Part::Transparent) {
                EXPECT_NE(c, key);
            }
        }
    }
}

// The range leaves out its end, so this runs tapes 1 to 14.
INSTANTIATE_TEST_SUITE_P(Tapes, EveryTape, testing::Range(1, 15),
                         [](const auto& info) { return "tape" + std::to_string(info.param); });

TEST(TapePictures, KeyColourIsBlueForTapeThreeAndVioletOtherwise) {
    for (int tape = 1; tape <= 14; ++tape)
        EXPECT_EQ(tapeKeyColour(tape), tape == 3 ? rgb(0, 96, 254) : rgb(191, 0, 254)) << tape;
}

struct TapeShades {
    int tape;
    Color treadEdge;
    Color treadCentre;
    Color rim;
    Color faceTop;
    Color faceMiddle;
    Color faceBottom;
};

// A few tapes across the range, black first and white last.
constexpr std::array<TapeShades, 5> Shades{{
    {1, rgb(23, 23, 23), rgb(121, 121, 121), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0),
     rgb(0, 0, 0)},
    {3, rgb(228, 3, 255), rgb(242, 129, 255), rgb(134, 0, 150), rgb(165, 0, 184), rgb(120, 0, 134),
     rgb(166, 0, 186)},
    {7, rgb(255, 193, 3), rgb(255, 224, 129), rgb(150, 113, 0), rgb(184, 139, 0), rgb(134, 101, 0),
     rgb(186, 140, 0)},
    {12, rgb(3, 98, 255), rgb(129, 177, 255), rgb(0, 57, 150), rgb(0, 69, 184), rgb(0, 51, 134),
     rgb(0, 70, 186)},
    {14, rgb(207, 207, 207), rgb(255, 255, 255), rgb(154, 154, 154), rgb(169, 169, 169),
     rgb(144, 144, 144), rgb(171, 171, 171)},
}};

TEST(TapePictures, TreadAndFaceFollowTheirRamps) {
    for (const TapeShades& s : Shades) {
        SCOPED_TRACE(s.tape);
        const ui::Bitmap p = buildTapePicture(s.tape);
        // Column 9 is where the tread starts in both the first and the last row, and column 0
        // where it starts in row 51. If TreadLeft changes, these points must move with it.
        EXPECT_EQ(p.at(9, 0), s.treadEdge);
        EXPECT_EQ(p.at(9, 101), s.treadEdge);
        EXPECT_EQ(p.at(0, 51), s.treadCentre);
        // The face inside its rim: top stop, middle, bottom stop.
        EXPECT_EQ(p.at(35, 7), s.faceTop);
        EXPECT_EQ(p.at(30, 50), s.faceMiddle);
        EXPECT_EQ(p.at(35, 96), s.faceBottom);
        // The rim: along the roll's right edge, and where the face meets the core.
        EXPECT_EQ(p.at(42, 20), s.rim);
        // In row 40 the core starts at column 36, so column 35 is the last one of the face;
        // likewise column 42 is the face's last in row 20.
        EXPECT_EQ(p.at(35, 40), s.rim);
    }
}

// Compares the channel sums of neighbouring rows from the top down to row 51. Each row is sampled
// at its own left edge because the tread's start shifts from row to row. Equal sums pass, which
// the white tape needs for its run of pure white rows.
TEST(TapePictures, TreadBrightensTowardsTheMiddleRow) {
    for (int tape = 1; tape <= 14; ++tape) {
        const ui::Bitmap p = buildTapePicture(tape);
        for (int row = 1; row <= 51; ++row) {
            const Color above = p.at(columnFor(TreadLeft, row - 1), row - 1);
            const Color here = p.at(columnFor(TreadLeft, row), row);
            EXPECT_GE(ui::redOf(here) + ui::greenOf(here) + ui::blueOf(here),
                      ui::redOf(above) + ui::greenOf(above) + ui::blueOf(above))
                << "tape " << tape << " row " << row;
        }
    }
}

// Both directions count: a white row outside the range fails as well as a tinted one inside it.
// The range is symmetric, with 16 rows left over at the top and at the bottom.
TEST(TapePictures, WhiteTreadIsPureWhiteExactlyFromRow16To85) {
    const ui::Bitmap white = buildTapePicture(14);
    for (int row = 0; row < 102; ++row) {
        const bool pure = white.at(columnFor(TreadLeft, row), row) == rgb(255, 255, 255);
        EXPECT_EQ(pure, row >= 16 && row <= 85) << row;
    }
}

}  // namespace
}  // namespace pellora::assets
