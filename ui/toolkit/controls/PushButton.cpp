/*
 * Draws a captioned button from its stored state, while the base class, given the default press
 * rules, turns mouse and Space input into clicks. Setters request a repaint only when a value
 * really changes, and paint reads everything afresh.
 */
#include "ui/toolkit/controls/PushButton.h"

#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/gfx/Placement.h"
#include "ui/toolkit/AssignIfChanged.h"
#include "ui/toolkit/controls/ButtonFace.h"

namespace pellora::ui {

PushButton::PushButton(std::string name, FontProvider& fonts)
    : PressableControl(std::move(name), PressRules{}), fonts_(&fonts) {}

void PushButton::setCaption(std::string caption) {
    if (assignIfChanged(caption_, std::move(caption)))
        invalidate();
}

void PushButton::setFont(const FontSpec& font) {
    if (assignIfChanged(font_, font))
        invalidate();
}

void PushButton::setDefault(bool isDefault) {
    if (assignIfChanged(default_, isDefault))
        invalidate();
}

void PushButton::paint(Painter& painter) {
    Rect face{0, 0, width(), height()};
    if (default_) {
        painter.drawEdge(face, colors::Black, colors::Black);
        // Only the face shrinks to make room for the dark frame. Caption and focus frame are
        // placed from the full size, so becoming the default button does not move them.
        face = {1, 1, width() - 2, height() - 2};
    }
    drawButtonFace(painter, face, pressed());
    const auto font = fonts_->font(font_);
    const Size text = font->measure(caption_);
    // The caption moves one pixel right and down with the pressed face.
    const int shift = pressed() ? 1 : 0;
    font->draw(painter,
               {placeAlong(Placement::Centre, width(), text.width) + shift,
                placeAlong(Placement::Centre, height(), text.height) + shift},
               caption_, colors::WindowText);
    if (focused())
        painter.invertDottedFrame({4, 4, width() - 8, height() - 8});
}

}  // namespace pellora::ui
