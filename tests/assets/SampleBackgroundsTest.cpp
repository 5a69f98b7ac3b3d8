/*
 * Builds the sample background of each level and checks that it is 800 by 400, that building level
 * 4 twice gives equal pictures, and that any two levels differ clearly by meanDifference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tools/backgrounds/SampleBackgrounds.h"

namespace pellora::backgrounds {
namespace {

// The average difference of one channel between two pictures of the same size.
double meanDifference(const ui::Bitmap& a, const ui::Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const ui::Color p = a.at(x, y);
            const ui::Color q = b.at(x, y);
            sum += std::abs(ui::redOf(p) - ui::redOf(q)) +
                   std::abs(ui::greenOf(p) - ui::greenOf(q)) +
                   std::abs(ui::blueOf(p) - ui::blueOf(q));
        }
    // The loops read every second column and row, so an 800 by 400 picture gives 400 × 200 samples
    // of three channels, a divisor of 240000. The halved sizes match the sample count only for
    // even widths and heights.
    return sum / (3.0 * (a.width() / 2) * (a.height() / 2));
}

TEST(SampleBackgrounds, TenBoardSizedPicturesEachClearlyItsOwn) {
    std::vector<ui::Bitmap> pictures;
    for (int level = 1; level <= SampleLevels; ++level) {
        pictures.push_back(buildSampleBackground(level));
        EXPECT_EQ(pictures.back().size(), (ui::Size{800, 400})) << level;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(meanDifference(pictures[i], pictures[j]), 20) << i + 1 << " and " << j + 1;
}

TEST(SampleBackgrounds, SameLevelSamePicture) {
    EXPECT_EQ(buildSampleBackground(4), buildSampleBackground(4));
}

}  // namespace
}  // namespace pellora::backgrounds
