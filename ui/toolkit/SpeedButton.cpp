/*
 * Paints a button that shows a glyph, framed or flat, and handles its presses, hover and clicks.
 * The mouse handlers change the pressed and hovered states through setters that ask for a repaint
 * only when the look changes, and paint() reads those states. The image for the disabled state is
 * built from the glyph when first needed and kept in engraved_.
 */
#include "ui/toolkit/SpeedButton.h"

#include <utility>

#include "ui/toolkit/ButtonFace.h"
#include "ui/toolkit/Painter.h"

namespace pellora::ui {

namespace {

// Colour that marks the transparent pixels of the engraved image: no glyph pixel of it is
// ever this colour, as it holds only the two edge colours.
constexpr Color engravedKey = colors::Black;

}  // namespace

SpeedButton::SpeedButton(std::string name) : Control(std::move(name)) {}

void SpeedButton::setGlyph(Bitmap glyph) {
    glyph_ = std::move(glyph);
    // The cached image was made from the old glyph; without this a disabled button would go on
    // showing it.
    engraved_.reset();
    invalidate();
}

void SpeedButton::setFlat(bool flat) {
    if (flat == flat_)
        return;
    flat_ = flat;
    invalidate();
}

Point SpeedButton::glyphPosition() const {
    const int inset = flat_ ? 1 : buttonFrameWidth;
    const int areaWidth = width() - 2 * inset;
    const int areaHeight = height() - 2 * inset;
    const int shift = pressed_ ? 1 : 0;
    // The added 1 rounds an odd remainder up: a flat button 24 wide has an area of 22, and a glyph
    // of 17 gets (22 - 17 + 1) / 2 = 3, so it starts at x = 4.
    return {inset + (areaWidth - glyph_.width() + 1) / 2 + shift,
            inset + (areaHeight - glyph_.height() + 1) / 2 + shift};
}

const Bitmap& SpeedButton::engravedGlyph() {
    if (!engraved_) {
        // One pixel larger each way, to hold the highlight copy that is shifted right and down.
        Bitmap engraved(glyph_.width() + 1, glyph_.height() + 1, engravedKey);
        for (int y = 0; y < glyph_.height(); ++y) {
            for (int x = 0; x < glyph_.width(); ++x) {
                if (glyph_.at(x, y) == colors::Black)
                    engraved.set(x + 1, y + 1, colors::BtnHighlight);
            }
        }
        // The shadow needs a second pass after all highlights. With black at (0, 0) and (1, 1),
        // the first pixel's highlight lands on (1, 1) and must be overwritten by the second one's
        // shadow.
        for (int y = 0; y < glyph_.height(); ++y) {
            for (int x = 0; x < glyph_.width(); ++x) {
                if (glyph_.at(x, y) == colors::Black)
                    engraved.set(x, y, colors::BtnShadow);
            }
        }
        engraved_ = std::move(engraved);
    }
    return *engraved_;
}

void SpeedButton::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    if (!flat_) {
        drawButtonFace(painter, all, pressed_);
    } else if (pressed_) {
        painter.drawEdge(all, colors::BtnShadow, colors::BtnHighlight);
    } else if (hovered_ && enabled()) {
        painter.drawEdge(all, colors::BtnHighlight, colors::BtnShadow);
    }
    if (glyph_.empty())
        return;
    const Point at = glyphPosition();
    if (enabled()) {
        // The glyph's bottom left pixel names its transparent colour, so that corner must be
        // background. The check for an empty glyph above keeps this read in range.
        painter.drawBitmapKeyed(glyph_, at, glyph_.at(0, glyph_.height() - 1));
    } else {
        painter.drawBitmapKeyed(engravedGlyph(), at, engravedKey);
    }
}

void SpeedButton::setPressed(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    invalidate();
}

void SpeedButton::setHovered(bool hovered) {
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    // A framed button looks the same hovered or not, so it needs no repaint.
    if (flat_)
        invalidate();
}

void SpeedButton::mouseDown(const MouseEvent& event) {
    if (event.button != MouseButton::Left || !enabled())
        return;
    tracking_ = true;
    setPressed(true);
}

void SpeedButton::mouseMove(const MouseEvent& event) {
    if (tracking_)
        setPressed(Rect{0, 0, width(), height()}.contains(event.position));
}

void SpeedButton::mouseUp(const MouseEvent& event) {
    if (event.button != MouseButton::Left || !tracking_)
        return;
    tracking_ = false;
    setPressed(false);
    if (Rect{0, 0, width(), height()}.contains(event.position) && onClick)
        onClick();
}

void SpeedButton::mouseEnter() {
    if (enabled())
        setHovered(true);
}

void SpeedButton::mouseLeave() {
    setHovered(false);
}

void SpeedButton::mouseCaptureLost() {
    tracking_ = false;
    setPressed(false);
}

void SpeedButton::enabledChanged() {
    if (!enabled()) {
        tracking_ = false;
        // Set directly, since repaintNow() follows anyway. hovered_ is kept, and paint() ignores
        // it while the button is disabled.
        pressed_ = false;
    }
    repaintNow();
}

}  // namespace pellora::ui
