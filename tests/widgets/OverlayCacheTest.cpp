#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/widgets/OverlayCache.h"

namespace pellora::ui {
namespace {

constexpr Size OverlaySize{6, 4};
constexpr Point OverlayAt{2, 1};

// A painting that depends on what lies under it: a half-strength wash over the left part and
// a solid column on the right, in colours that the look `key` picks. Counts how often it runs.
struct Wash {
    int runs = 0;
    void operator()(Painter& painter, int key) {
        ++runs;
        const std::uint8_t half[4 * 4] = {128, 128, 128, 128, 128, 128, 128, 128,
                                          128, 128, 128, 128, 128, 128, 128, 128};
        painter.blendCoverage({0, 0}, {4, 4}, half, 4, key == 1 ? colors::Blue : colors::Lime);
        painter.fillRect({4, 0, 2, 4}, key == 1 ? colors::Red : colors::Yellow);
    }
};

// A canvas in bands of colour, one a row, so that every pixel under the overlay is known.
Bitmap bandedCanvas(int shade) {
    Bitmap canvas(10, 6);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.set(x, y, rgb(shade, 20 * y, 10 * x));
    return canvas;
}

// The overlay painted straight onto `canvas` through `clip` (canvas coordinates).
Bitmap paintedDirectly(Bitmap canvas, const Rect& clip, int key = 1) {
    Painter painter = Painter(canvas).clipped(clip).child(
        {OverlayAt.x, OverlayAt.y, OverlaySize.width, OverlaySize.height});
    Wash wash;
    wash(painter, key);
    return canvas;
}

struct CacheFixture : ::testing::Test {
    OverlayCache<int> cache;
    Wash wash;

    // Paints through the cache onto `canvas` and returns the result.
    Bitmap paint(Bitmap canvas, const Rect& clip, int key = 1) {
        Painter painter = Painter(canvas).clipped(clip).child(
            {OverlayAt.x, OverlayAt.y, OverlaySize.width, OverlaySize.height});
        cache.paint(painter, OverlaySize, key, [&](Painter& p) { wash(p, key); });
        return canvas;
    }
};

const Rect Whole{0, 0, 10, 6};

TEST_F(CacheFixture, OverTheSamePixelsThePaintingIsCopiedAndLooksTheSame) {
    const Bitmap canvas = bandedCanvas(50);
    EXPECT_EQ(paint(canvas, Whole), paintedDirectly(canvas, Whole));
    EXPECT_EQ(paint(canvas, Whole), paintedDirectly(canvas, Whole));
    EXPECT_EQ(wash.runs, 1);
    // A part of what was painted is copied too.
    const Rect part{3, 2, 3, 2};
    EXPECT_EQ(paint(canvas, part), paintedDirectly(canvas, part));
    EXPECT_EQ(wash.runs, 1);
}

TEST_F(CacheFixture, ItPaintsAnewWhenWhatLiesUnderItOrItsLookChanges) {
    const Bitmap canvas = bandedCanvas(50);
    paint(canvas, Whole);

    Bitmap changedUnder = canvas;
    changedUnder.set(OverlayAt.x + 1, OverlayAt.y + 2, colors::White);
    EXPECT_EQ(paint(changedUnder, Whole), paintedDirectly(changedUnder, Whole));
    EXPECT_EQ(wash.runs, 2);

    // Only the pixels under the clip are compared: another band outside it does not count.
    const Bitmap otherBands = bandedCanvas(90);
    const Rect right{6, 0, 4, 6};
    Bitmap outsideChanged = changedUnder;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            outsideChanged.set(x, y, otherBands.at(x, y));
    EXPECT_EQ(paint(outsideChanged, right), paintedDirectly(outsideChanged, right));
    EXPECT_EQ(wash.runs, 2);

    EXPECT_EQ(paint(changedUnder, Whole, 2), paintedDirectly(changedUnder, Whole, 2));
    EXPECT_EQ(wash.runs, 3) << "a new look is painted";
}

TEST_F(CacheFixture, AreaBeyondWhatWasKeptIsPaintedAnew) {
    const Bitmap canvas = bandedCanvas(50);
    paint(canvas, Whole, 1);
    // The new look is kept for the left part only; the right part still holds the old one.
    const Rect left{0, 0, 5, 6};
    EXPECT_EQ(paint(canvas, left, 2), paintedDirectly(canvas, left, 2));
    EXPECT_EQ(paint(canvas, Whole, 2), paintedDirectly(canvas, Whole, 2));
    EXPECT_EQ(wash.runs, 3);
    EXPECT_EQ(paint(canvas, left, 2), paintedDirectly(canvas, left, 2));
    EXPECT_EQ(wash.runs, 3);
}

TEST_F(CacheFixture, APaintingThatThrowsKeepsNothing) {
    paint(bandedCanvas(50), Whole);
    const Bitmap other = bandedCanvas(90);
    Bitmap target = other;
    Painter painter =
        Painter(target).child({OverlayAt.x, OverlayAt.y, OverlaySize.width, OverlaySize.height});
    EXPECT_THROW(cache.paint(painter, OverlaySize, 1,
                             [](Painter& p) {
                                 p.fillRect({0, 0, 1, 1}, colors::Lime);
                                 throw std::runtime_error("broken");
                             }),
                 std::runtime_error);
    EXPECT_EQ(paint(other, Whole), paintedDirectly(other, Whole));
    EXPECT_EQ(wash.runs, 2);
}

}  // namespace
}  // namespace pellora::ui
