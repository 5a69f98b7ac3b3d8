/*
 * Draws a shared picture at the control's origin, and reports itself opaque only when the
 * picture's size is known and covers the control; without a picture it draws nothing.
 */
#include "ui/toolkit/controls/Image.h"

#include <optional>
#include <utility>

namespace pellora::ui {

Image::Image(std::string name) : Control(std::move(name)) {}

void Image::setPicture(std::shared_ptr<Graphic> picture) {
    picture_ = std::move(picture);
    invalidate();
}

bool Image::opaque() const {
    const std::optional<Size> size = picture_ ? picture_->sizeAtHand() : std::nullopt;
    return size && size->width >= width() && size->height >= height();
}

void Image::paint(Painter& painter) {
    if (picture_)
        picture_->draw(painter, {0, 0});
}

}  // namespace pellora::ui
