#pragma once

#include <algorithm>
#include <utility>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/Painter.h"

namespace pellora::ui {

// A widget's off-screen image: the widget paints its whole area into it and the image is then
// copied to the screen in one step, so a repaint never shows a half-drawn widget.
class OffscreenFrame {
  public:
    template <class PaintFunction>
    void paint(Painter& onScreen, Size size, PaintFunction&& paintInto) {
        if (frame_.size() != size)
            frame_ = Bitmap(std::max(size.width, 0), std::max(size.height, 0));
        Painter offscreen(frame_);
        std::forward<PaintFunction>(paintInto)(offscreen);
        onScreen.drawBitmap(frame_, {0, 0});
    }

  private:
    Bitmap frame_;
};

}  // namespace pellora::ui
