/*
 * Draws one line of text and keeps the control's size in step with it. Caption and font changes
 * repaint and then resize through adjustSize, while colour and alignment leave the size alone and
 * only repaint.
 */
#include "ui/toolkit/controls/Label.h"

#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/gfx/Placement.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

Label::Label(std::string name, FontProvider& fonts) : Control(std::move(name)), fonts_(&fonts) {
    adjustSize();
}

void Label::setCaption(std::string caption) {
    if (!assignIfChanged(caption_, std::move(caption)))
        return;
    // Comes before the resize, while the label still has its old bounds.
    invalidate();
    adjustSize();
}

void Label::setFont(const FontSpec& font) {
    if (!assignIfChanged(font_, font))
        return;
    invalidate();
    adjustSize();
}

void Label::setColor(Color color) {
    if (assignIfChanged(color_, color))
        invalidate();
}

void Label::setAlignment(TextAlignment alignment) {
    if (assignIfChanged(alignment_, alignment))
        invalidate();
}

void Label::setAutoSize(bool autoSize) {
    // Turning it off keeps the present bounds; turning it on fits them to the text at once.
    if (assignIfChanged(autoSize_, autoSize))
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
    const Placement placement =
        alignment_ == TextAlignment::Centre ? Placement::Centre : Placement::Start;
    // Alignment shows only when the width differs from the text's, as it can with autoSize off.
    const int x = placeAlong(placement, width(), font->measure(caption_).width);
    font->draw(painter, {x, 0}, caption_, color_);
}

}  // namespace pellora::ui
