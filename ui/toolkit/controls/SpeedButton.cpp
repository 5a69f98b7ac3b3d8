#include "ui/toolkit/controls/SpeedButton.h"

#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/AssignIfChanged.h"
#include "ui/toolkit/controls/ButtonFace.h"

namespace pellora::ui {

namespace {

// Colour that marks the transparent pixels of the engraved image: no glyph pixel of it is
// ever this colour, as it holds only the two edge colours.
constexpr Color EngravedKey = colors::Black;

}  // namespace

SpeedButton::SpeedButton(std::string name) : PressableControl(std::move(name), PressRules{}) {}

void SpeedButton::setGlyph(Bitmap glyph) {
    glyph_ = std::move(glyph);
    engraved_.reset();
    invalidate();
}

void SpeedButton::setFlat(bool flat) {
    if (assignIfChanged(flat_, flat))
        invalidate();
}

Point SpeedButton::glyphPosition() const {
    const int inset = flat_ ? 1 : ButtonFrameWidth;
    const int areaWidth = width() - 2 * inset;
    const int areaHeight = height() - 2 * inset;
    const int shift = pressed() ? 1 : 0;
    return {inset + (areaWidth - glyph_.width() + 1) / 2 + shift,
            inset + (areaHeight - glyph_.height() + 1) / 2 + shift};
}

const Bitmap& SpeedButton::engravedGlyph() {
    if (!engraved_) {
        Bitmap engraved(glyph_.width() + 1, glyph_.height() + 1, EngravedKey);
        for (int y = 0; y < glyph_.height(); ++y) {
            for (int x = 0; x < glyph_.width(); ++x)
                if (glyph_.at(x, y) == colors::Black)
                    engraved.set(x + 1, y + 1, colors::BtnHighlight);
        }
        for (int y = 0; y < glyph_.height(); ++y) {
            for (int x = 0; x < glyph_.width(); ++x)
                if (glyph_.at(x, y) == colors::Black)
                    engraved.set(x, y, colors::BtnShadow);
        }
        engraved_ = std::move(engraved);
    }
    return *engraved_;
}

void SpeedButton::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    if (!flat_)
        drawButtonFace(painter, all, pressed());
    else if (pressed())
        painter.drawEdge(all, colors::BtnShadow, colors::BtnHighlight);
    else if (hovered_ && enabled())
        painter.drawEdge(all, colors::BtnHighlight, colors::BtnShadow);
    if (glyph_.empty())
        return;
    const Point at = glyphPosition();
    if (enabled())
        painter.drawBitmapKeyed(glyph_, at, glyph_.at(0, glyph_.height() - 1));
    else
        painter.drawBitmapKeyed(engravedGlyph(), at, EngravedKey);
}

void SpeedButton::setHovered(bool hovered) {
    if (assignIfChanged(hovered_, hovered) && flat_)
        invalidate();
}

void SpeedButton::mouseEnter() {
    if (enabled())
        setHovered(true);
}

void SpeedButton::mouseLeave() {
    setHovered(false);
}

void SpeedButton::enabledChanged() {
    dropPress();
    // A handler may disable buttons for the length of a long step and enable them again before
    // it returns. Painting at once shows them disabled meanwhile; a repaint at the next idle
    // moment would come after the handler and only ever show them enabled.
    repaintNow();
}

}  // namespace pellora::ui
