/*
 * Draws a square box with a caption beside it and toggles it on a completed press. The setters ask
 * for a repaint only when the value differs. paint takes its geometry from boxRect and
 * captionRect, which compute it anew on each call, so no stored layout has to follow the size,
 * font or density. Presses are tracked by PressableControl, which ends a completed one in
 * activate.
 */
#include "ui/toolkit/controls/CheckBox.h"

#include <algorithm>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

namespace {

// The tick: seven columns, each a run of three pixels at 96 dpi, falling then rising; `at` is
// the box's corner.
void drawTick(Painter& painter, Point at, DensityScale scale) {
    // With the offset of 3 added below, the runs cover columns and rows 3 to 9 of the 13-pixel
    // box, clear of its two frame rings.
    constexpr int Tops[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column) {
        const Rect run = scale.of(Rect{3 + column, 3 + Tops[column], 1, 3});
        painter.fillRect(run.translated(at.x, at.y), colors::Black);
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
    const int box = densityScale().of(BoxSize);
    return {0, (height() - box) / 2, box, box};
}

Rect CheckBox::captionRect() const {
    const Size text = fonts_->font(font_)->measure(caption_);
    return {densityScale().of(BoxSize + CaptionGap), (height() - text.height) / 2, text.width,
            text.height};
}

void CheckBox::paint(Painter& painter) {
    painter.fillRect({0, 0, width(), height()}, color_);
    const Rect box = boxRect();
    const int line = densityScale().thickness(1);
    const auto inset = [line](const Rect& r) {
        return Rect{r.left + line, r.top + line, r.width - 2 * line, r.height - 2 * line};
    };
    painter.drawEdges(box, line, colors::BtnShadow, colors::BtnHighlight);
    const Rect inner = inset(box);
    painter.drawEdges(inner, line, colors::BtnDarkShadow, colors::BtnFace);
    const bool grey = pressed() || !enabled();
    painter.fillRect(inset(inner), grey ? colors::BtnFace : colors::White);
    if (checked_)
        drawTick(painter, {box.left, box.top}, densityScale());

    const Rect text = captionRect();
    fonts_->font(font_)->draw(painter, {text.left, text.top}, caption_,
                              enabled() ? fontColor_ : colors::BtnShadow);
    if (focused()) {
        // A caption taller than the control must not push the frame outside it: with height 10 and
        // text height 16, the top goes from -3 to 0 and the height from 16 to 10.
        painter.invertDottedFrame({text.left - 1, std::max(text.top, 0), text.width + 2,
                                   std::min(text.height, height())});
    }
}

void CheckBox::activate() {
    // Toggled first, so that onClick reads the new state. A call of setChecked from elsewhere does
    // not run onClick.
    setChecked(!checked_);
    PressableControl::activate();
}

}  // namespace pellora::ui
