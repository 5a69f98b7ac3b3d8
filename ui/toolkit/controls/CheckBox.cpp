/*
 * Draws a check box and keeps its state. Setters ask for a repaint only when a value really
 * changes, and painting works out the box and caption places afresh from the current height, font
 * and caption, so no cached geometry can go stale. User presses arrive through activate, which
 * shares setChecked with program code.
 */
#include "ui/toolkit/controls/CheckBox.h"

#include <algorithm>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

namespace {

// The tick: seven columns, each a run of three pixels, falling then rising.
void drawTick(Painter& painter, Point at) {
    // Top row of each column's run; the end row passed below is exclusive, so 2 covers rows 2 to
    // 4.
    constexpr int Tops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column) {
        painter.verticalLine(at.x + column, at.y + Tops[column], at.y + Tops[column] + 3,
                             colors::Black);
    }
}

}  // namespace

CheckBox::CheckBox(std::string name, FontProvider& fonts)
    : PressableControl(std::move(name), PressRules{}), fonts_(&fonts) {}

void CheckBox::setChecked(bool checked) {
    if (assignIfChanged(checked_, checked))
        invalidate();
}

void CheckBox::setCaption(std::string caption) {
    if (assignIfChanged(caption_, std::move(caption)))
        invalidate();
}

void CheckBox::setFont(const FontSpec& font) {
    if (assignIfChanged(font_, font))
        invalidate();
}

void CheckBox::setFontColor(Color color) {
    if (assignIfChanged(fontColor_, color))
        invalidate();
}

void CheckBox::setColor(Color color) {
    if (assignIfChanged(color_, color))
        invalidate();
}

Rect CheckBox::boxRect() const {
    return {0, (height() - BoxSize) / 2, BoxSize, BoxSize};
}

Rect CheckBox::captionRect() const {
    const Size text = fonts_->font(font_)->measure(caption_);
    return {BoxSize + CaptionGap, (height() - text.height) / 2, text.width, text.height};
}

void CheckBox::paint(Painter& painter) {
    painter.fillRect({0, 0, width(), height()}, color_);
    const Rect box = boxRect();
    painter.drawEdge(box, colors::BtnShadow, colors::BtnHighlight);
    const Rect inner{box.left + 1, box.top + 1, box.width - 2, box.height - 2};
    painter.drawEdge(inner, colors::BtnDarkShadow, colors::BtnFace);
    // The field turns grey while pressed as well as when disabled, but only disabling greys the
    // caption.
    const bool grey = pressed() || !enabled();
    painter.fillRect({inner.left + 1, inner.top + 1, inner.width - 2, inner.height - 2},
                     grey ? colors::BtnFace : colors::White);
    // The tick is 7 × 7 pixels, so an offset of 3 centres it in the 13-pixel box.
    if (checked_)
        drawTick(painter, {box.left + 3, box.top + 3});

    const Rect text = captionRect();
    fonts_->font(font_)->draw(painter, {text.left, text.top}, caption_,
                              enabled() ? fontColor_ : colors::BtnShadow);
    if (focused()) {
        // A caption taller than the control has a negative top, so the frame is held to the
        // control: 16-pixel text in a height of 12 gives top 0 and height 12.
        painter.invertDottedFrame({text.left - 1, std::max(text.top, 0), text.width + 2,
                                   std::min(text.height, height())});
    }
}

void CheckBox::activate() {
    // Toggles before the base runs onClick, so a handler reads the new state. Calling setChecked
    // directly does not run onClick.
    setChecked(!checked_);
    PressableControl::activate();
}

}  // namespace pellora::ui
