/*
 * Holds an image as one block of pixels, row after row with no padding, so a row pointer can be
 * walked across its width and the data pointer across the whole image. Pixel and row access share
 * one index calculation, whose bounds are checked only by assertion.
 */
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

#include "ui/toolkit/Color.h"
#include "ui/toolkit/Geometry.h"
#include "ui/toolkit/PrefaultingAllocator.h"

namespace pellora::ui {

// An owned block of 32-bit pixels, row 0 at the top.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colors::Black)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
        assert(width >= 0 && height >= 0);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect rect() const { return {0, 0, width_, height_}; }
    bool empty() const { return pixels_.empty(); }

    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Color c) { pixels_[index(x, y)] = c; }
    // Goes through the index of column 0, so the bitmap must be at least one pixel wide.
    Color* row(int y) { return pixels_.data() + index(0, y); }
    const Color* row(int y) const { return pixels_.data() + index(0, y); }
    Color* data() { return pixels_.data(); }
    const Color* data() const { return pixels_.data(); }

    void fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

    // Sizes count as well: a 2 by 3 and a 3 by 2 bitmap with equal pixels differ.
    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    std::size_t index(int x, int y) const {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_);
        // In a bitmap 10 wide, x 3 and y 2 give 2 * 10 + 3 = 23.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color, PrefaultingAllocator<Color>> pixels_;
};

}  // namespace pellora::ui
