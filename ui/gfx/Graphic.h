#pragma once

#include <optional>
#include <utility>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/Painter.h"

namespace pellora::ui {

// A picture that may have its pixels only once first drawn. Decoding may fail then: draw() and
// decode() throw, and the error reaches the error box through the window's painting.
class Graphic {
  public:
    virtual ~Graphic() = default;
    // Copies the picture with its top-left at `at`, decoding it first if it is still to be.
    virtual void draw(Painter& painter, Point at) const = 0;
    // Has the pixels ready for the first drawing, as that drawing would.
    virtual void decode() const = 0;
    // The size of the pixels if they are there already, without decoding.
    virtual std::optional<Size> sizeAtHand() const = 0;
};

// A picture whose pixels are there from the start.
class BitmapGraphic final : public Graphic {
  public:
    explicit BitmapGraphic(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
    void draw(Painter& painter, Point at) const override { painter.drawBitmap(bitmap_, at); }
    void decode() const override {}
    std::optional<Size> sizeAtHand() const override { return bitmap_.size(); }

  private:
    Bitmap bitmap_;
};

}  // namespace pellora::ui
