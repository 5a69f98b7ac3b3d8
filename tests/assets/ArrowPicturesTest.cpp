/*
 * Draws the four arrow tiles and checks chosen pixels of each against known colours. The
 * parameterised tests take the positions and colours that differ between the arrows from Cases and
 * build a new picture each time, so they share no state and run in any order. A last test looks at
 * the shading inside one triangle.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/ArrowPictures.h"

namespace pellora::assets {
namespace {

using ui::Color;
using ui::rgb;

constexpr Color Face = rgb(192, 205, 255);
constexpr Color TriangleEdge = rgb(94, 113, 228);

// Points count from the tile's top left corner. baseA must be the upper or left end of the base
// and baseB the other, because the check just beyond the ends steps outward on that assumption.
struct ArrowCase {
    const char* name;
    Arrow arrow;
    // Outermost bevel colour in the middle of each side.
    Color left, top, right, bottom;
    // Triangle corners: the tip and the two ends of the base.
    ui::Point tip, baseA, baseB;
    // Which side's bevel is the widest.
    enum { Left, Top, Bottom } widest;
};

constexpr std::array<ArrowCase, 4> Cases{{
    {"left",
     Arrow::Left,
     rgb(89, 93, 172),
     rgb(123, 128, 201),
     rgb(98, 104, 130),
     rgb(68, 73, 90),
     {9, 19},
     {27, 7},
     {27, 31},
     ArrowCase::Left},
    {"right",
     Arrow::Right,
     rgb(89, 93, 172),
     rgb(123, 128, 201),
     rgb(98, 104, 130),
     rgb(68, 73, 90),
     {30, 19},
     {12, 7},
     {12, 31},
     ArrowCase::Left},
    {"up",
     Arrow::Up,
     rgb(119, 124, 198),
     rgb(85, 89, 168),
     rgb(74, 79, 97),
     rgb(102, 108, 135),
     {19, 9},
     {8, 27},
     {31, 27},
     ArrowCase::Top},
    {"down",
     Arrow::Down,
     rgb(119, 124, 198),
     rgb(98, 104, 130),
     rgb(74, 79, 97),
     rgb(89, 93, 172),
     {19, 30},
     {7, 12},
     {31, 12},
     ArrowCase::Bottom},
}};

// The ranges begin at TriangleEdge (94, 113, 228), so the edge counts as triangle, while Face with
// its red of 192 does not.
bool isTriangleBlue(Color c) {
    return ui::blueOf(c) >= 228 && ui::redOf(c) >= 94 && ui::redOf(c) <= 139 &&
           ui::greenOf(c) >= 113 && ui::greenOf(c) <= 161;
}

class EveryArrow : public testing::TestWithParam<ArrowCase> {};

TEST_P(EveryArrow, TileHasItsBevelColoursAndWidths) {
    const ArrowCase& c = GetParam();
    const ui::Bitmap p = buildArrowPicture(c.arrow);
    ASSERT_EQ(p.size(), (ui::Size{40, 40}));
    EXPECT_EQ(p.at(0, 20), c.left);
    EXPECT_EQ(p.at(20, 0), c.top);
    EXPECT_EQ(p.at(39, 20), c.right);
    EXPECT_EQ(p.at(20, 39), c.bottom);
    // The bevel is eight pixels wide on its widest side and four to seven on the others.
    const auto bevelWidth = [&](int x, int y, int dx, int dy) {
        int width = 0;
        // Walks inward until the face colour appears. The limit of 20 ends the walk at the tile's
        // middle; a width of 20 then fails either check below.
        while (width < 20 && p.at(x + dx * width, y + dy * width) != Face)
            ++width;
        return width;
    };
    const std::array<int, 4> widths{bevelWidth(0, 20, 1, 0), bevelWidth(20, 0, 0, 1),
                                    bevelWidth(39, 20, -1, 0), bevelWidth(20, 39, 0, -1)};
    // The widths are in the order left, top, right, bottom, so Bottom is index 3. No case has its
    // widest bevel on the right, index 2.
    const int widestSide = c.widest == ArrowCase::Left ? 0 : c.widest == ArrowCase::Top ? 1 : 3;
    for (int side = 0; side < 4; ++side) {
        if (side == widestSide) {
            EXPECT_EQ(widths[side], 8) << side;
        } else {
            EXPECT_GE(widths[side], 4) << side;
            EXPECT_LE(widths[side], 7) << side;
        }
    }
}

TEST_P(EveryArrow, TrianglePointsTheArrowsWay) {
    const ArrowCase& c = GetParam();
    const ui::Bitmap p = buildArrowPicture(c.arrow);
    EXPECT_EQ(p.at(c.tip.x, c.tip.y), TriangleEdge);
    // The mean of the three corners lies inside the triangle: (21, 19) for the left arrow.
    EXPECT_TRUE(isTriangleBlue(
        p.at((c.tip.x + c.baseA.x + c.baseB.x) / 3, (c.tip.y + c.baseA.y + c.baseB.y) / 3)));
    // Past the tip lies the face again.
    const int dx = c.tip.x == 9 ? -1 : c.tip.x == 30 ? 1 : 0;
    // A tip coordinate of 9 or 30 tells the direction, and the other one, 19, gives no step: the
    // down arrow's tip (19, 30) is followed by (19, 31).
    const int dy = c.tip.y == 9 ? -1 : c.tip.y == 30 ? 1 : 0;
    EXPECT_EQ(p.at(c.tip.x + dx, c.tip.y + dy), Face);
    // The base is a light line ending exactly at both corners.
    const Color base = p.at(c.baseA.x, c.baseA.y);
    // Triangle blue stops at a red of 139, so more than 160 sets the base line apart from it.
    EXPECT_GT(ui::redOf(base), 160);
    EXPECT_EQ(p.at(c.baseB.x, c.baseB.y), base);
    // 1 where the base runs across the tile, 0 where it runs down it. The up arrow's base from (8,
    // 27) to (31, 27) is thus checked for face colour at (7, 27) and (32, 27).
    const int along = c.baseA.x == c.baseB.x ? 0 : 1;
    EXPECT_EQ(p.at(c.baseA.x - along, c.baseA.y - (1 - along)), Face);
    EXPECT_EQ(p.at(c.baseB.x + along, c.baseB.y + (1 - along)), Face);
}

TEST_P(EveryArrow, NothingIsTransparentAndNothingPureBlack) {
    const ui::Bitmap p = buildArrowPicture(GetParam().arrow);
    // The bottom left pixel supplies the transparent colour, so no pixel above the last row may
    // share it. Row 39 is exempt because it holds that pixel itself.
    const Color key = p.at(0, 39);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (y < 39) {
                EXPECT_NE(p.at(x, y), key) << x << "," << y;
            }
            EXPECT_NE(p.at(x, y), ui::colors::Black) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Arrows, EveryArrow, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArrowPictures, TriangleIsLighterInItsMiddle) {
    const ui::Bitmap p = buildArrowPicture(Arrow::Left);
    bool sawCentreish = false;
    // Row 19 from one pixel past the tip at x = 9 to one short of the base at x = 27.
    for (int x = 10; x < 27; ++x) {
        const Color c = p.at(x, 19);
        EXPECT_TRUE(isTriangleBlue(c)) << x;
        // The edge has a green of 113; a single pixel of 150 or more is enough.
        sawCentreish |= ui::greenOf(c) >= 150;
    }
    EXPECT_TRUE(sawCentreish) << "the triangle is lighter in its middle";
}

}  // namespace
}  // namespace pellora::assets
