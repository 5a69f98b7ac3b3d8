#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "ui/gfx/Color.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/UnsetElementsAllocator.h"

namespace pellora::ui {

// A block of 32-bit pixels, row 0 at the top: owned, or lent by another owner (a window
// surface) for as long as that owner keeps it. A copy always owns its pixels.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = colors::Black)
        : width_(width),
          height_(height),
          owned_(count(width, height), fill),
          pixels_(owned_.data()) {
        assert(width >= 0 && height >= 0);
    }
    // A bitmap whose pixels are left unset, for a maker that writes every one of them at once.
    static Bitmap unfilled(int width, int height) {
        assert(width >= 0 && height >= 0);
        Bitmap made;
        made.width_ = width;
        made.height_ = height;
        made.owned_.resize(count(width, height));
        made.pixels_ = made.owned_.data();
        return made;
    }
    // The `size.width` × `size.height` pixels at `pixels`, rows without padding, which stay
    // the lender's: nothing is copied, and the lender must keep them until this bitmap is gone.
    static Bitmap lentBy(Color* pixels, Size size) {
        Bitmap lent;
        lent.width_ = size.width;
        lent.height_ = size.height;
        lent.pixels_ = pixels;
        return lent;
    }

    Bitmap(const Bitmap& other)
        : width_(other.width_),
          height_(other.height_),
          owned_(other.pixels_, other.pixels_ + count(other.width_, other.height_)),
          pixels_(owned_.data()) {}
    Bitmap(Bitmap&& other) noexcept
        : width_(std::exchange(other.width_, 0)),
          height_(std::exchange(other.height_, 0)),
          owned_(std::move(other.owned_)),
          pixels_(std::exchange(other.pixels_, nullptr)) {}
    Bitmap& operator=(Bitmap other) noexcept {
        std::swap(width_, other.width_);
        std::swap(height_, other.height_);
        std::swap(owned_, other.owned_);
        std::swap(pixels_, other.pixels_);
        return *this;
    }
    ~Bitmap() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect rect() const { return {0, 0, width_, height_}; }
    bool empty() const { return count(width_, height_) == 0; }
    bool isLent() const { return pixels_ != nullptr && owned_.empty(); }

    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Color c) { pixels_[index(x, y)] = c; }
    Color* row(int y) { return pixels_ + index(0, y); }
    const Color* row(int y) const { return pixels_ + index(0, y); }
    Color* data() { return pixels_; }
    const Color* data() const { return pixels_; }

    void fill(Color c) { std::fill_n(pixels_, count(width_, height_), c); }

    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        return a.size() == b.size() &&
               std::equal(a.pixels_, a.pixels_ + count(a.width_, a.height_), b.pixels_);
    }

  private:
    static std::size_t count(int width, int height) {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    std::size_t index(int x, int y) const {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color, UnsetElementsAllocator<Color>> owned_;
    Color* pixels_ = nullptr;
};

}  // namespace pellora::ui
