/*
 * Checks drawLedImage against a slow reference that sets one pixel at a time. Both draw the same
 * picture through equally placed and clipped painters onto equal canvases, which must then match
 * as a whole, so a pixel that is missing, misplaced or outside the clip fails the case.
 */
#include <gtest/gtest.h>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/widgets/LedImage.h"

namespace pellora::ui {
namespace {

// A 5 × 4 picture holding every kind of pixel in every row and column.
LedImage mixedImage() {
    LedImage image(5, 4);
    for (int y = 0; y < image.height(); ++y) {
        // Row 0 gives 0 1 2 0 1 and row 1 gives 2 0 1 2 0. The cast needs the three kinds to have
        // the values 0 to 2.
        for (int x = 0; x < image.width(); ++x)
            image.set(x, y, static_cast<LedPixel>((x + 2 * y) % 3));
    }
    return image;
}

// What drawing must give, pixel by pixel through the painter's own clipped calls.
void drawOnePixelAtATime(Painter& painter, const LedImage& image, const Rect& source, Point at,
                         const TVrPalette& palette) {
    // Cuts off what the picture lacks: source {3, 2, 6, 6} leaves {3, 2, 2, 2}. Positions below
    // still count from the uncut source corner.
    const Rect part = source.intersected({0, 0, image.width(), image.height()});
    for (int y = part.top; y < part.bottom(); ++y) {
        for (int x = part.left; x < part.right(); ++x) {
            const LedPixel kind = image.at(x, y);
            if (kind != LedPixel::Background)
                painter.setPixel(at.x + x - source.left, at.y + y - source.top,
                                 kind == LedPixel::Lit ? palette.high : palette.low);
        }
    }
}

TEST(LedImage, DrawsOnlyInsideTheClipAndTheSourcePart) {
    struct Case {
        const char* what;
        Rect source;
        Point at;
        Rect clip;  // in the child painter's coordinates
    };
    const Case cases[] = {
        {"whole picture, nothing clipped", {0, 0, 5, 4}, {1, 1}, {0, 0, 12, 10}},
        {"clip cuts every side", {0, 0, 5, 4}, {0, 0}, {1, 1, 3, 2}},
        {"part of the picture", {1, 1, 3, 2}, {2, 3}, {0, 0, 12, 10}},
        {"source reaching past the picture", {3, 2, 6, 6}, {0, 0}, {0, 0, 12, 10}},
        {"placed partly left of and above the painter", {0, 0, 5, 4}, {-2, -1}, {-5, -5, 9, 9}},
        {"clip outside the drawing", {0, 0, 5, 4}, {0, 0}, {6, 6, 3, 3}},
    };
    const LedImage image = mixedImage();
    const TVrPalette palette{rgb(1, 2, 3), rgb(4, 5, 6)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The canvas colour differs from both palette colours, so a background pixel drawn by
        // mistake shows up.
        Bitmap drawn(16, 14, rgb(9, 9, 9));
        Bitmap expected = drawn;
        Painter intoDrawn = Painter(drawn).child({3, 2, 10, 9}).clipped(c.clip);
        Painter intoExpected = Painter(expected).child({3, 2, 10, 9}).clipped(c.clip);
        drawLedImage(intoDrawn, image, c.source, c.at, palette);
        drawOnePixelAtATime(intoExpected, image, c.source, c.at, palette);
        EXPECT_TRUE(drawn == expected);
    }
}

}  // namespace
}  // namespace pellora::ui
