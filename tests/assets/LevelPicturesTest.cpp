/*
 * Checks each pixel of the two 16 by 16 level pictures against one rule, expectedLevelDown, read
 * from left to right for the down picture and from right to left for the up one.
 */
#include <gtest/gtest.h>

#include <array>

#include "assets/LevelPictures.h"

namespace pellora::assets {
namespace {

using ui::Color;

// The grey wedge of the level-down picture by row; the black wedge mirrors it about row 7.
constexpr std::array<std::array<int, 2>, 7> GreyWedge{
    {{14, 15}, {12, 14}, {10, 14}, {8, 13}, {6, 13}, {4, 12}, {2, 12}}};

Color expectedLevelDown(int x, int y) {
    if (y == 7)
        return ui::rgb(255, 0, 0);
    // Rows 8 to 14 fold back onto 6 to 0, so row 9 uses entry 5. Row 15 gives -1, which the y <=
    // 14 test below must reject before the table is indexed.
    const int wedgeRow = y < 7 ? y : 14 - y;
    if (y <= 14 && x >= GreyWedge[wedgeRow][0] && x <= GreyWedge[wedgeRow][1])
        return y < 7 ? ui::rgb(128, 128, 128) : ui::rgb(0, 0, 0);
    return ui::rgb(192, 192, 192);
}

TEST(LevelPictures, DownShowsTheArrowheadAndUpIsItsMirrorImage) {
    const ui::Bitmap down = buildLevelPicture(LevelStep::Down);
    const ui::Bitmap up = buildLevelPicture(LevelStep::Up);
    ASSERT_EQ(down.size(), (ui::Size{16, 16}));
    ASSERT_EQ(up.size(), (ui::Size{16, 16}));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(down.at(x, y), expectedLevelDown(x, y)) << x << "," << y;
            EXPECT_EQ(up.at(15 - x, y), expectedLevelDown(x, y)) << x << "," << y;
        }
    EXPECT_EQ(down.at(0, 15), LevelPictureKey);
    EXPECT_EQ(up.at(0, 15), LevelPictureKey);
}

}  // namespace
}  // namespace pellora::assets
