#pragma once

#include <utility>

#include "ui/gfx/Bitmap.h"

namespace pellora::ui {

// A picture that yields its pixels when first drawn. Decoding may fail then: pixels() throws,
// and the error reaches the error box through the window's painting.
class Graphic {
  public:
    virtual ~Graphic() = default;
    virtual const Bitmap& pixels() const = 0;
    // The pixels if they are there already, without decoding; nullptr when they are not.
    virtual const Bitmap* pixelsAtHand() const { return nullptr; }
};

// A picture whose pixels are there from the start.
class BitmapGraphic final : public Graphic {
  public:
    explicit BitmapGraphic(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
    const Bitmap& pixels() const override { return bitmap_; }
    const Bitmap* pixelsAtHand() const override { return &bitmap_; }

  private:
    Bitmap bitmap_;
};

}  // namespace pellora::ui
