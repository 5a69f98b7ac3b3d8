#include "ui/toolkit/PushButton.h"

#include <utility>

#include "ui/toolkit/ButtonFace.h"
#include "ui/toolkit/Painter.h"

namespace pellora::ui {

PushButton::PushButton(std::string name, FontProvider& fonts)
    : Control(std::move(name)), fonts_(&fonts) {}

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
        face = {1, 1, width() - 2, height() - 2};
    }
    drawButtonFace(painter, face, pushed_);
    const auto font = fonts_->font(font_);
    const Size text = font->measure(caption_);
    const int shift = pushed_ ? 1 : 0;
    font->draw(painter, {(width() - text.width) / 2 + shift, (height() - text.height) / 2 + shift},
               caption_, colors::WindowText);
    if (focused_)
        painter.invertDottedFrame({4, 4, width() - 8, height() - 8});
}

void PushButton::setPushed(bool pushed) {
    if (pushed == pushed_)
        return;
    pushed_ = pushed;
    invalidate();
}

void PushButton::click() {
    if (onClick)
        onClick();
}

void PushButton::mouseDown(const MouseEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    tracking_ = true;
    setPushed(true);
}

void PushButton::mouseMove(const MouseEvent& event) {
    if (tracking_)
        setPushed(Rect{0, 0, width(), height()}.contains(event.position));
}

void PushButton::mouseUp(const MouseEvent& event) {
    if (event.button != MouseButton::Left || !tracking_)
        return;
    tracking_ = false;
    setPushed(false);
    if (Rect{0, 0, width(), height()}.contains(event.position))
        click();
}

void PushButton::mouseCaptureLost() {
    tracking_ = false;
    setPushed(false);
}

void PushButton::keyDown(const KeyEvent& event) {
    if (event.key != Key::Space)
        return;
    tracking_ = true;
    setPushed(true);
}

void PushButton::keyUp(const KeyEvent& event) {
    if (event.key != Key::Space || !tracking_)
        return;
    tracking_ = false;
    setPushed(false);
    click();
}

void PushButton::focusChanged(bool focused) {
    focused_ = focused;
    if (!focused && tracking_)
        mouseCaptureLost();
    invalidate();
}

}  // namespace pellora::ui
