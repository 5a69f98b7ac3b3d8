#include <gtest/gtest.h>

#include "ui/gfx/ScaledBitmap.h"

namespace pellora::ui {
namespace {

// A picture with no two neighbours alike, so that any misplaced pixel shows.
Bitmap pattern(int width, int height) {
    Bitmap made(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            made.set(x, y, rgb(x * 37 % 256, y * 59 % 256, (x * y * 13 + 7) % 256));
    return made;
}

TEST(DensityScaleTest, ScalesEdgesSoThatTouchingRectanglesStillTouch) {
    constexpr DensityScale s{5, 4};
    EXPECT_EQ(s.of(61), 76);  // 76.25
    EXPECT_EQ(s.of(6), 8);    // 7.5: halves away from zero
    EXPECT_EQ(s.of(-6), -8);
    const Rect a{0, 0, 44, 104};
    const Rect b{44, 0, 44, 104};
    EXPECT_EQ(s.of(a).right(), s.of(b).left);
    EXPECT_EQ(s.of(b), (Rect{55, 0, 55, 130}));
    EXPECT_EQ((DensityScale{29, 15}).thickness(1), 2);
    EXPECT_EQ((DensityScale{19, 15}).thickness(1), 1);
    EXPECT_EQ((DensityScale{4, 5}).thickness(1), 1);  // never thinner than a pixel
    EXPECT_EQ(s.sourceLengthOf(55), 44);
    EXPECT_EQ(s.sourceLengthOf(56), 45);
}

TEST(ScaledBitmapTest, AWholeRatioRepeatsPixelsAndShrinkingBackGivesTheSource) {
    const Bitmap source = pattern(7, 5);
    for (int ratio : {2, 3}) {
        const Bitmap big = scaled(source, {ratio, 1});
        ASSERT_EQ(big.size(), (Size{7 * ratio, 5 * ratio}));
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.at(x, y), source.at(x / ratio, y / ratio)) << x << "," << y;
        EXPECT_EQ(scaled(big, {1, ratio}, source.size()), source);
    }
    EXPECT_EQ(scaled(source, NoScaling), source);
}

TEST(ScaledBitmapTest, AFractionalRatioKeepsFlatAreasAndBlendsOnlyAtSeams) {
    // Two flat halves, black and white: at 1.25 every pixel is black, white or one blend at
    // the seam, and the means of the two pictures are the same.
    Bitmap source(8, 4, colors::Black);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            source.set(x, y, colors::White);
    const Bitmap big = scaled(source, {5, 4});
    ASSERT_EQ(big.size(), (Size{10, 5}));
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(big.at(x, y), colors::Black);
        for (int x = 5; x < 10; ++x)
            EXPECT_EQ(big.at(x, y), colors::White);
    }
    Bitmap odd(5, 1, colors::Black);
    odd.set(2, 0, colors::White);
    // At 1.5 the white pixel covers new pixels 3 and half of 4.
    const Bitmap blended = scaled(odd, {3, 2});
    ASSERT_EQ(blended.width(), 8);  // 7.5, rounded up
    for (int x : {0, 1, 2, 5, 6, 7})
        EXPECT_EQ(blended.at(x, 0), colors::Black) << x;
    EXPECT_EQ(blended.at(3, 0), colors::White);
    EXPECT_EQ(blended.at(4, 0), rgb(128, 128, 128));
}

TEST(ScaledBitmapTest, KeyedPicturesKeepTheirOutlineAndNeverBleedTheKey) {
    constexpr Color Key = rgb(255, 0, 255);
    Bitmap source(6, 6, Key);
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            source.set(x, y, colors::Blue);
    for (DensityScale s : {DensityScale{2, 1}, DensityScale{5, 4}, DensityScale{7, 4}}) {
        const Bitmap big = scaledKeyed(source, s, Key);
        int keyed = 0;
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x) {
                const Color c = big.at(x, y);
                if (c == Key)
                    ++keyed;
                else
                    EXPECT_EQ(c, colors::Blue);  // no pink fringe
            }
        // The see-through ring keeps its share of the area, within a ring of pixels.
        const int expected = s.of(6) * s.of(6) - s.of(4) * s.of(4);
        EXPECT_NEAR(keyed, expected, 4 * s.of(6)) << s.numerator << "/" << s.denominator;
    }
    source.set(2, 2, Key ^ 1);  // an opaque colour one step from the key stays opaque
    const Bitmap twice = scaledKeyed(source, {2, 1}, Key);
    EXPECT_EQ(twice.at(1, 1), Key);
    EXPECT_EQ(twice.at(2, 2), colors::Blue);
    EXPECT_EQ(twice.at(4, 4), Key ^ 1);
}

}  // namespace
}  // namespace pellora::ui
