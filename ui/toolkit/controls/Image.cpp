#include "ui/toolkit/controls/Image.h"

#include <utility>

#include "ui/gfx/Painter.h"

namespace pellora::ui {

Image::Image(std::string name) : Control(std::move(name)) {}

void Image::setPicture(std::shared_ptr<Graphic> picture) {
    picture_ = std::move(picture);
    invalidate();
}

bool Image::opaque() const {
    const Bitmap* pixels = picture_ ? picture_->pixelsAtHand() : nullptr;
    return pixels != nullptr && pixels->width() >= width() && pixels->height() >= height();
}

void Image::paint(Painter& painter) {
    if (picture_)
        painter.drawBitmap(picture_->pixels(), {0, 0});
}

}  // namespace pellora::ui
