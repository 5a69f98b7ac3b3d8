#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#include "assets/Shading.h"
#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// A picture being generated, in unclamped shades, made into pixels at the end.
class ShadeImage {
  public:
    ShadeImage(int width, int height, Shade fill = {})
        : width_(width),
          height_(height),
          shades_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Shade& at(int x, int y) { return shades_[index(x, y)]; }
    const Shade& at(int x, int y) const { return shades_[index(x, y)]; }

    // Each pixel of the result is the average of a factor × factor block: smooth edges for
    // pictures drawn at a finer scale.
    ShadeImage downsampled(int factor) const {
        ShadeImage result(width_ / factor, height_ / factor);
        const double weight = 1.0 / (factor * factor);
        for (int y = 0; y < result.height_; ++y)
            for (int x = 0; x < result.width_; ++x) {
                Shade sum{};
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum = sum + at(x * factor + dx, y * factor + dy);
                result.at(x, y) = sum * weight;
            }
        return result;
    }

    ui::Bitmap toBitmap() const {
        ui::Bitmap bitmap(width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                bitmap.set(x, y, toColor(at(x, y)));
        return bitmap;
    }

  private:
    std::size_t index(int x, int y) const {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Shade> shades_;
};

}  // namespace pellora::assets
