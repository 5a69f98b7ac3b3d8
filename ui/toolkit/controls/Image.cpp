/*
 * Paints a picture directly at the identity scale, and otherwise through a cached enlarged bitmap.
 * scaledPicture fills that cache on demand, and a new picture or a new density empties it.
 */
#include "ui/toolkit/controls/Image.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/gfx/ScaledBitmap.h"

namespace pellora::ui {

Image::Image(std::string name) : Control(std::move(name)) {}

void Image::setPicture(std::shared_ptr<Graphic> picture) {
    picture_ = std::move(picture);
    scaled_ = Bitmap();
    scaledFrom_ = {};
    invalidate();
}

bool Image::opaque() const {
    const std::optional<Size> size = picture_ ? picture_->sizeAtHand() : std::nullopt;
    if (!size)
        return false;
    const Size shown = densityScale().of(*size);
    return shown.width >= width() && shown.height >= height();
}

void Image::densityScaleChanged() {
    // The reuse test in scaledPicture compares sizes but not the scale, so a bitmap made for the
    // old density could pass it.
    scaled_ = Bitmap();
    scaledFrom_ = {};
}

const Bitmap& Image::scaledPicture() {
    // Needs a picture, which paint checks. Decoding comes before the size is asked for, as the
    // size may not be at hand earlier.
    picture_->decode();
    const Size whole = picture_->sizeAtHand().value_or(Size{});
    const DensityScale scale = densityScale();
    // Only the part the control can show is scaled: of a large photograph, a board's worth.
    const Size needed{std::min(whole.width, scale.sourceLengthOf(width())),
                      std::min(whole.height, scale.sourceLengthOf(height()))};
    // Needing less than the cached part reuses it; needing more in either direction makes it anew.
    if (scaled_.empty() || needed.width > scaledFrom_.width || needed.height > scaledFrom_.height) {
        Bitmap part(needed.width, needed.height);
        Painter onPart(part);
        picture_->draw(onPart, {0, 0});
        scaled_ = scaled(part, scale, scale.of(needed));
        scaledFrom_ = needed;
    }
    return scaled_;
}

void Image::paint(Painter& painter) {
    if (!picture_)
        return;
    if (densityScale().isIdentity())
        picture_->draw(painter, {0, 0});
    else
        painter.drawBitmap(scaledPicture(), {0, 0});
}

}  // namespace pellora::ui
