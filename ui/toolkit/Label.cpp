/*
 * Draws one caption and, while auto-sizing, keeps the label's bounds equal to the measured text.
 * Setters that affect the measurement end in adjustSize; the others only request a repaint.
 */
#include "ui/toolkit/Label.h"

#include <utility>

#include "ui/toolkit/Painter.h"

namespace pellora::ui {

// Only a pointer to the font provider is kept, so the provider must outlive the label.
Label::Label(std::string name, FontProvider& fonts) : Control(std::move(name)), fonts_(&fonts) {
    adjustSize();
}

void Label::setCaption(std::string caption) {
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    // Invalidating before the resize marks the area of the old text, which a shorter caption would
    // no longer cover.
    invalidate();
    adjustSize();
}

void Label::setFont(const FontSpec& font) {
    if (font == font_)
        return;
    font_ = font;
    invalidate();
    adjustSize();
}

void Label::setColor(Color color) {
    if (color == color_)
        return;
    color_ = color;
    invalidate();
}

void Label::setAlignment(TextAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    invalidate();
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    adjustSize();
}

void Label::adjustSize() {
    if (!autoSize_)
        return;
    const Size text = fonts_->font(font_)->measure(caption_);
    setBounds({left(), top(), text.width, text.height});
}

void Label::paint(Painter& painter) {
    const auto font = fonts_->font(font_);
    // Text wider than the label gives a negative x, (40 - 60) / 2 = -10, so it overhangs equally
    // on both sides.
    const int x =
        alignment_ == TextAlignment::Center ? (width() - font->measure(caption_).width) / 2 : 0;
    font->draw(painter, {x, 0}, caption_, color_);
}

}  // namespace pellora::ui
