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
    const Rect part = source.intersected({0, 0, image.width(), image.height()});
    for (int y = part.top; y < part.bottom(); ++y) {
        for (int x = part.left; x < part.right(); ++x) {
            const LedPixel kind = image.at(x, y);
            if (kind == LedPixel::Background)
                continue;
            painter.setPixel(at.x + x - source.left, at.y + y - source.top,
                             kind == LedPixel::Lit ? palette.high : palette.low);
        }
    }
}

}  // namespace pellora::ui
