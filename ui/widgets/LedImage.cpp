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

LedImage scaledCells(const LedImage& image, int cells, DensityScale scale) {
    const Size cell{image.width() / cells, image.height()};
    const Size scaledCell = scale.of(cell);
    LedImage made(cells * scaledCell.width, scaledCell.height);
    // The source pixel under the centre of new pixel `i` of `to` along a length `from`.
    const auto under = [](int i, int from, int to) {
        return static_cast<int>((static_cast<long long>(2 * i + 1) * from) / (2LL * to));
    };
    for (int y = 0; y < made.height(); ++y) {
        const int sourceY = under(y, cell.height, scaledCell.height);
        for (int x = 0; x < made.width(); ++x) {
            const int c = x / scaledCell.width;
            const int sourceX =
                c * cell.width + under(x % scaledCell.width, cell.width, scaledCell.width);
            made.set(x, y, image.at(sourceX, sourceY));
        }
    }
    return made;
}

void drawLedImage(Painter& painter, const LedImage& image, const Rect& source, Point at,
                  const TVrPalette& palette) {
    // Painter point p shows image point p + shift.
    const int shiftX = source.left - at.x;
    const int shiftY = source.top - at.y;
    const Rect part = source.intersected({0, 0, image.width(), image.height()});
    if (part.empty())
        return;
    // Written row by row: a display repaints on every change of its value.
    painter.paintRows({part.left - shiftX, part.top - shiftY}, {part.width, part.height},
                      [&](int y, int x, Color* to, int count) {
                          const LedPixel* from = image.row(part.top + y) + part.left + x;
                          for (int i = 0; i < count; ++i) {
                              // Selects rather than branches: unlit segments alternate pixel kinds.
                              const Color lit =
                                  from[i] == LedPixel::Lit ? palette.high : palette.low;
                              to[i] = from[i] == LedPixel::Background ? to[i] : lit;
                          }
                      });
}

}  // namespace pellora::ui
