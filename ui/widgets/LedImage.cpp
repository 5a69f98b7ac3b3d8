#include "ui/widgets/LedImage.h"

#include <cassert>

namespace pellora::ui {

LedImage::LedImage(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
              LedPixel::Background) {
    assert(width >= 0 && height >= 0);
}

std::size_t LedImage::index(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

void drawLedImage(Painter& painter, const LedImage& image, const Rect& source, Point at,
                  const TVrPalette& palette) {
    // Painter point p shows image point p + shift.
    const int shiftX = source.left - at.x;
    const int shiftY = source.top - at.y;
    const Rect part = source.intersected({0, 0, image.width(), image.height()});
    // Clipped once, then written row by row: a display repaints on every change of its value.
    const Rect visible = part.translated(-shiftX, -shiftY).intersected(painter.clip());
    if (visible.empty())
        return;
    Bitmap& target = painter.target();
    const Point origin = painter.origin();
    for (int y = visible.top; y < visible.bottom(); ++y) {
        Color* to = target.row(origin.y + y) + origin.x + visible.left;
        const LedPixel* from = image.row(y + shiftY) + visible.left + shiftX;
        for (int i = 0; i < visible.width; ++i) {
            // Selects rather than branches: unlit segments alternate pixel kinds.
            const Color lit = from[i] == LedPixel::Lit ? palette.high : palette.low;
            to[i] = from[i] == LedPixel::Background ? to[i] : lit;
        }
    }
}

}  // namespace pellora::ui
