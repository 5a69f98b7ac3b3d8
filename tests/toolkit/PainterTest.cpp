#include <gtest/gtest.h>

#include "ui/toolkit/Bitmap.h"
#include "ui/toolkit/Painter.h"

namespace pellora::ui {
namespace {

// Every width a row can have around the blocks that filling works in, at every offset within a
// block, and cut by the clip on either side: exactly the rectangle's pixels change.
TEST(PainterTest, FillRectSetsExactlyTheVisiblePixels) {
    constexpr int CanvasWidth = 40;
    const Rect clip{3, 0, 30, 3};
    for (int left = 0; left < 9; ++left) {
        for (int width = 0; width <= 28; ++width) {
            SCOPED_TRACE(::testing::Message() << "left " << left << " width " << width);
            Bitmap canvas(CanvasWidth, 3, colors::Blue);
            Painter(canvas).clipped(clip).fillRect({left, 1, width, 1}, colors::Red);
            const Rect filled = Rect{left, 1, width, 1}.intersected(clip);
            for (int y = 0; y < canvas.height(); ++y) {
                for (int x = 0; x < CanvasWidth; ++x) {
                    const Color expected = filled.contains({x, y}) ? colors::Red : colors::Blue;
                    ASSERT_EQ(canvas.at(x, y), expected) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pellora::ui
