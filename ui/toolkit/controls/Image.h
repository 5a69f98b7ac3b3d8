#pragma once

#include <memory>
#include <string>

#include "ui/gfx/Graphic.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

// Shows a picture at its natural size from the control's top-left corner, clipped to the
// control; where the picture is smaller, whatever lies below shows through.
class Image : public Control {
  public:
    explicit Image(std::string name);

    const std::shared_ptr<Graphic>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<Graphic> picture);

    void paint(Painter& painter) override;
    // Once its picture is at hand and covers the whole control; before the first drawing of a
    // picture that is still to be decoded, its size is not yet certain.
    bool opaque() const override;

  private:
    std::shared_ptr<Graphic> picture_;
};

}  // namespace pellora::ui
