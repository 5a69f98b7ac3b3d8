#pragma once

#include <optional>
#include <utility>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/Painter.h"

namespace pellora::ui {

// The last painting of a widget drawn over what lies under it, kept with those pixels: while
// the widget looks the same (its `Key`) and the same pixels lie under it again, as they do at
// each repaint of a window that did not change there, the painting is copied instead of drawn
// anew. The painting must set each pixel from that pixel alone, as blending and filling do.
template <class Key>
class OverlayCache {
  public:
    template <class PaintFunction>
    void paint(Painter& painter, Size size, const Key& key, PaintFunction&& paintOver) {
        const Rect area = painter.clip().intersected({0, 0, size.width, size.height});
        if (area.empty())
            return;
        if (key_ == key && under_.size() == size && area.intersected(kept_) == area &&
            painter.shows(under_, {0, 0})) {
            painter.drawBitmap(painted_, {0, 0});
            return;
        }
        // Nothing is kept should the painting throw halfway.
        key_.reset();
        if (under_.size() != size) {
            under_ = Bitmap(size.width, size.height);
            painted_ = Bitmap(size.width, size.height);
        }
        painter.readInto(under_, {0, 0});
        std::forward<PaintFunction>(paintOver)(painter);
        painter.readInto(painted_, {0, 0});
        key_ = key;
        kept_ = area;
    }

  private:
    std::optional<Key> key_;
    Rect kept_;  // the part of under_ and painted_ that holds pixels of the last painting
    Bitmap under_;
    Bitmap painted_;
};

}  // namespace pellora::ui
