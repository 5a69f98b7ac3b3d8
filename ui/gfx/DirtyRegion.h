#pragma once

#include <vector>

#include "ui/gfx/Geometry.h"

namespace pellora::ui {

// The parts of a window waiting to be repainted, as a short list of rectangles: a rectangle
// that touches or overlaps one already listed is merged with it, and past a handful the list
// collapses into their bounding rectangle, which is cheaper to paint than many small pieces.
class DirtyRegion {
  public:
    void add(const Rect& r);
    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    // Hands out the rectangles and leaves the region empty.
    std::vector<Rect> take();

    static constexpr std::size_t MaxRects = 16;

  private:
    std::vector<Rect> rects_;
};

}  // namespace pellora::ui
