#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/gfx/Geometry.h"
#include "ui/gfx/UnsetElementsAllocator.h"

namespace pellora::ui {

// A block of 24-bit pixels, three bytes each in the order blue, green, red (a Color's three low
// bytes as a little-endian machine keeps them), row 0 at the top: how a decoded photograph is
// kept, in three quarters of the memory a Bitmap of it would take. It is only drawn from; the
// painter widens its pixels as it copies them.
class RgbBitmap {
  public:
    static constexpr int BytesPerPixel = 3;

    RgbBitmap() = default;
    // A bitmap whose pixels are left unset, for a decoder that writes every one of them.
    static RgbBitmap unfilled(int width, int height) {
        assert(width >= 0 && height >= 0);
        RgbBitmap made;
        made.width_ = width;
        made.height_ = height;
        made.bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                           BytesPerPixel);
        return made;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    bool empty() const { return bytes_.empty(); }

    std::uint8_t* row(int y) { return bytes_.data() + offset(y); }
    const std::uint8_t* row(int y) const { return bytes_.data() + offset(y); }

  private:
    std::size_t offset(int y) const {
        assert(y >= 0 && y < height_);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * BytesPerPixel;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t, UnsetElementsAllocator<std::uint8_t>> bytes_;
};

}  // namespace pellora::ui
