#include <gtest/gtest.h>

#include <optional>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/IndexedBitmap.h"
#include "ui/gfx/Painter.h"

namespace pellora::ui {
namespace {

// A picture of `colors` colours, each pixel's set by its position, every colour used.
Bitmap pictureOfColors(int colors, int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set(x, y, static_cast<Color>(((y * width + x) % colors) * 0x010203u));
    return picture;
}

TEST(IndexedBitmap, KeepsEveryPixelOfAPictureOfUpTo256Colors) {
    for (const int colors : {1, 2, 200, 256}) {
        SCOPED_TRACE(colors);
        const Bitmap picture = pictureOfColors(colors, 30, 20);
        const std::optional<IndexedBitmap> indexed = IndexedBitmap::from(picture);
        ASSERT_TRUE(indexed.has_value());
        EXPECT_EQ(indexed->size(), picture.size());
        EXPECT_EQ(indexed->palette().size(), static_cast<std::size_t>(colors));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(indexed->at(x, y), picture.at(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(IndexedBitmap::from(pictureOfColors(257, 30, 20)).has_value());
    EXPECT_TRUE(IndexedBitmap::from(Bitmap())->empty());
}

// Placed across every edge of a clip, and with the key colour in the picture or not, the picture
// comes out as its 32-bit pixels do.
TEST(IndexedBitmap, IsDrawnKeyedExactlyAsItsPixelsAre) {
    const Bitmap picture = pictureOfColors(5, 12, 9);
    const IndexedBitmap indexed = *IndexedBitmap::from(picture);
    const Rect clip{2, 3, 20, 14};
    for (const Point at : {Point{0, 0}, Point{5, 4}, Point{-6, -4}, Point{15, 10}, Point{30, 30}}) {
        for (const Color key : {picture.at(0, 0), colors::White}) {
            SCOPED_TRACE(::testing::Message() << at.x << "," << at.y << " key " << key);
            Bitmap expected(24, 18, colors::Blue);
            Bitmap drawn(24, 18, colors::Blue);
            Painter(expected).clipped(clip).drawBitmapKeyed(picture, at, key);
            Painter(drawn).clipped(clip).drawBitmapKeyed(indexed, at, key);
            EXPECT_EQ(drawn, expected);
        }
    }
}

}  // namespace
}  // namespace pellora::ui
