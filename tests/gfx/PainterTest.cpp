#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"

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

// Rows with key pixels at their ends, in runs and alone, or none at all, drawn whole and cut
// by the clip on both sides: every other pixel is copied and the key leaves the canvas as it was.
TEST(PainterTest, DrawBitmapKeyedCopiesAllButTheKeyColour) {
    constexpr Color K = colors::Black;
    constexpr Color A = colors::Red;
    constexpr Color B = colors::Lime;
    const std::vector<std::vector<Color>> rows = {
        {A, A, B, A, B, A, A, B},  // no key
        {K, K, K, K, K, K, K, K},  // all key
        {K, A, A, K, K, B, A, K},  // key at both ends and between two runs
        {A, K, B, K, A, K, B, K},  // every other pixel
        {A, B, K, K, K, K, K, A},  // single pixels at the ends
    };
    Bitmap source(8, static_cast<int>(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        std::copy(rows[y].begin(), rows[y].end(), source.row(static_cast<int>(y)));
    for (const Rect& clip : {Rect{0, 0, 12, 7}, Rect{3, 0, 5, 7}, Rect{2, 2, 3, 2}}) {
        SCOPED_TRACE(::testing::Message() << "clip left " << clip.left << " width " << clip.width);
        Bitmap canvas(12, 7, colors::Blue);
        Painter(canvas).clipped(clip).drawBitmapKeyed(source, {2, 1}, K);
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const bool inSource = Rect{2, 1, 8, source.height()}.contains({x, y});
                const Color from = inSource ? source.at(x - 2, y - 1) : K;
                const Color expected = clip.contains({x, y}) && from != K ? from : colors::Blue;
                ASSERT_EQ(canvas.at(x, y), expected) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace pellora::ui
