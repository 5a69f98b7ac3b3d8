#pragma once

#include <utility>

#include "ui/gfx/Graphic.h"
#include "ui/pictures/JpegPicture.h"

namespace pellora::ui {

// A JPEG picture shown by a picture control: decoded at its first drawing, then reused.
class JpegGraphic final : public Graphic {
  public:
    explicit JpegGraphic(JpegPicture picture) : picture_(std::move(picture)) {}
    const Bitmap& pixels() override { return picture_.pixels(); }
    const Bitmap* pixelsAtHand() const override {
        return picture_.isDecoded() ? &picture_.pixels() : nullptr;
    }
    const JpegPicture& picture() const { return picture_; }

  private:
    JpegPicture picture_;
};

}  // namespace pellora::ui
