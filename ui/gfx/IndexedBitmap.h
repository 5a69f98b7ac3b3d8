#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Color.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

// A picture of at most 256 colours, kept one byte a pixel: each pixel is an index into the
// picture's palette. A button's drawn picture has a few dozen to two hundred colours, and takes a
// quarter of the memory of its 32-bit pixels this way.
class IndexedBitmap {
  public:
    static constexpr std::size_t MaxColors = 256;

    IndexedBitmap() = default;
    // `picture` kept this way, or nothing when it has more than MaxColors colours.
    static std::optional<IndexedBitmap> from(const Bitmap& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    bool empty() const { return indices_.empty(); }

    Color at(int x, int y) const { return palette_[row(y)[x]]; }
    const std::uint8_t* row(int y) const {
        assert(y >= 0 && y < height_);
        return indices_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const std::vector<Color>& palette() const { return palette_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> indices_;
    std::vector<Color> palette_;
};

}  // namespace pellora::ui
