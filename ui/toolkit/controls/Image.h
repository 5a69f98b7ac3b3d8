#pragma once

#include <memory>
#include <string>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Graphic.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

// Shows a picture at its natural size from the control's top-left corner, clipped to the
// control; where the picture is smaller, whatever lies below shows through. At a density above
// 96 dpi the picture is shown enlarged by the density's scale, as everything else is.
class Image : public Control {
  public:
    explicit Image(std::string name);

    const std::shared_ptr<Graphic>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<Graphic> picture);

    void paint(Painter& painter) override;
    // Once its picture is at hand and covers the whole control; before the first drawing of a
    // picture that is still to be decoded, its size is not yet certain.
    bool opaque() const override;

  protected:
    void densityScaleChanged() override;

  private:
    // The scaled picture, made from as much of the picture as the control can show.
    const Bitmap& scaledPicture();

    std::shared_ptr<Graphic> picture_;
    Bitmap scaled_;
    // The part of the picture, from its top-left, that scaled_ shows.
    Size scaledFrom_;
};

}  // namespace pellora::ui
