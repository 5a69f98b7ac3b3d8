/*
 * Paints a captioned button and passes its activation on to onClick. Press handling comes from
 * PressableControl, whose pushed() and focused() are read while painting; the setters here store a
 * value and ask for a repaint.
 */
#include "ui/toolkit/PushButton.h"

#include <utility>

#include "ui/toolkit/ButtonFace.h"
#include "ui/toolkit/Painter.h"

namespace pellora::ui {

PushButton::PushButton(std::string name, FontProvider& fonts)
    : PressableControl(std::move(name)), fonts_(&fonts) {}

void PushButton::setCaption(std::string caption) {
    caption_ = std::move(caption);
    invalidate();
}

void PushButton::setFont(const FontSpec& font) {
    font_ = font;
    invalidate();
}

void PushButton::setDefault(bool isDefault) {
    default_ = isDefault;
    invalidate();
}

void PushButton::paint(Painter& painter) {
    Rect face{0, 0, width(), height()};
    if (default_) {
        painter.drawEdge(face, colors::Black, colors::Black);
        // The default frame takes one pixel on each side: 75 by 25 leaves a face of 73 by 23.
        face = {1, 1, width() - 2, height() - 2};
    }
    drawButtonFace(painter, face, pushed());
    const auto font = fonts_->font(font_);
    const Size text = font->measure(caption_);
    // The caption is centred in the whole control, so becoming the default does not move it.
    const int shift = pushed() ? 1 : 0;
    font->draw(painter, {(width() - text.width) / 2 + shift, (height() - text.height) / 2 + shift},
               caption_, colors::WindowText);
    if (focused())
        painter.invertDottedFrame({4, 4, width() - 8, height() - 8});
}

void PushButton::activate() {
    if (onClick)
        onClick();
}

}  // namespace pellora::ui
