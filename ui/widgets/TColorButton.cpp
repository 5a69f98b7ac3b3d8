/*
 * Paints and drives a push button filled with a colour of its own. The setters write into face_
 * and ask for a repaint when the stored value changes. paint scales a copy of that face, adds the
 * look and the focus state, and hands it to paintColorButton, a free function that draws fill,
 * bevel, focus frame and caption in that order. While the button is enabled, character keys and
 * Enter are handled here; the other keys go to PressableControl.
 */
#include "ui/widgets/TColorButton.h"

#include <algorithm>
#include <utility>

#include "ui/gfx/Placement.h"
#include "ui/toolkit/AssignIfChanged.h"
#include "ui/widgets/AcceleratedCaption.h"
#include "ui/widgets/BevelColors.h"

namespace pellora::ui {
namespace {

Placement column(TButtonAlignment alignment) {
    switch (alignment) {
        case TButtonAlignment::alTopLeft:
        case TButtonAlignment::alMiddleLeft:
        case TButtonAlignment::alBottomLeft:
            return Placement::Start;
        case TButtonAlignment::alTopRight:
        case TButtonAlignment::alMiddleRight:
        case TButtonAlignment::alBottomRight:
            return Placement::End;
        default:
            return Placement::Centre;
    }
}

Placement row(TButtonAlignment alignment) {
    switch (alignment) {
        case TButtonAlignment::alTopLeft:
        case TButtonAlignment::alTopCenter:
        case TButtonAlignment::alTopRight:
            return Placement::Start;
        case TButtonAlignment::alBottomLeft:
        case TButtonAlignment::alBottomCenter:
        case TButtonAlignment::alBottomRight:
            return Placement::End;
        default:
            return Placement::Centre;
    }
}

}  // namespace

Point colorButtonCaptionPosition(Size button, int margin, Size text, TButtonAlignment alignment,
                                 int shift) {
    // Placement works in the caption area alone: a button 75 wide with margin 4 leaves 75 - 8 = 67
    // for the text. The shift is added last, so the engraved copy lies exactly one pixel off the
    // main one however the caption is aligned.
    return {shift + margin + placeAlong(column(alignment), button.width - 2 * margin, text.width),
            shift + margin + placeAlong(row(alignment), button.height - 2 * margin, text.height)};
}

void paintColorButton(Painter& onScreen, Size size, const Font& font, const ColorButtonFace& face,
                      ButtonLook look, bool focused) {
    Painter painter = onScreen.child({0, 0, size.width, size.height});
    const Rect whole{0, 0, size.width, size.height};
    painter.fillRect(whole, face.color);

    if (face.bevelStyle != TButtonBevel::bbNone) {
        Color top = lighter(face.color);
        Color bottom = darker(face.color);
        // The two swaps cancel out: a lowered button that is pressed gets its light edge back at
        // the top, so pressing visibly changes both bevel styles.
        if (look == ButtonLook::Pressed)
            std::swap(top, bottom);
        if (face.bevelStyle == TButtonBevel::bbLowered)
            std::swap(top, bottom);
        painter.drawEdges(whole, face.bevelSize, top, bottom);
    }

    // The bevel size counts even with bbNone, so changing the bevel style does not move the
    // caption.
    const int margin = face.bevelSize + face.spacing;
    // The frame runs one pixel outside the caption area: at 75 x 25 with margin 4 it starts at (3,
    // 3) and is 69 x 19.
    if (focused && look != ButtonLook::Disabled && face.showFocus) {
        painter.invertDottedFrame(
            {margin - 1, margin - 1, size.width - 2 * margin + 2, size.height - 2 * margin + 2});
    }

    const AcceleratedCaption caption(face.caption);
    const Size text = font.measure(caption.text);
    const Point at = colorButtonCaptionPosition(size, margin, text, face.alignment, 0);
    if (look == ButtonLook::Disabled) {
        // Engraved: a light copy one pixel down and right under a dark one.
        font.draw(painter, colorButtonCaptionPosition(size, margin, text, face.alignment, 1),
                  caption.text, lighter(face.color));
        font.draw(painter, at, caption.text, darker(face.color));
    } else {
        font.draw(painter, at, caption.text, face.fontColor);
    }
    if (face.showKey)
        drawAcceleratorUnderline(painter, font, at, caption, face.fontColor);
}

namespace {

// The colour button presses for any mouse button and keeps its look while the pointer wanders;
// it clicks while still pressed, once per double click.
constexpr PressRules ColorButtonPress{.everyMouseButtonPresses = true,
                                      .lookFollowsPointer = false,
                                      .doubleClickClicksTwice = false,
                                      .clickWhilePressed = true,
                                      .focusLossEndsMousePress = false};

}  // namespace

// font_ is built from fonts_ and fontSpec_, which the class declares before it; moving font_ ahead
// of them would read members not yet initialised. The provider is held by reference and must
// outlive the button.
TColorButton::TColorButton(std::string name, FontProvider& fonts)
    : PressableControl(std::move(name), ColorButtonPress),
      fonts_(fonts),
      font_(fonts.font(fontSpec_)) {
    setBounds({0, 0, 75, 25});
}

void TColorButton::setCaption(std::string caption) {
    if (assignIfChanged(face_.caption, std::move(caption)))
        invalidate();
}

void TColorButton::setColor(Color color) {
    if (assignIfChanged(face_.color, color))
        invalidate();
}

void TColorButton::setFont(const FontSpec& font) {
    if (!assignIfChanged(fontSpec_, font))
        return;
    font_ = fonts_.font(fontSpec_);
    invalidate();
}

void TColorButton::setFontColor(Color color) {
    if (assignIfChanged(face_.fontColor, color))
        invalidate();
}

void TColorButton::setBevelStyle(TButtonBevel style) {
    if (assignIfChanged(face_.bevelStyle, style))
        invalidate();
}

void TColorButton::setBevelSize(int size) {
    // Clamped before the comparison: writing 0 over a stored 1 changes nothing and asks for no
    // repaint.
    if (assignIfChanged(face_.bevelSize, std::max(size, 1)))
        invalidate();
}

void TColorButton::setSpacing(int spacing) {
    if (assignIfChanged(face_.spacing, std::max(spacing, 0)))
        invalidate();
}

void TColorButton::setAlignment(TButtonAlignment alignment) {
    if (assignIfChanged(face_.alignment, alignment))
        invalidate();
}

void TColorButton::setShowFocus(bool show) {
    if (assignIfChanged(face_.showFocus, show))
        invalidate();
}

void TColorButton::setShowKey(bool show) {
    if (assignIfChanged(face_.showKey, show))
        invalidate();
}

ButtonLook TColorButton::look() const {
    if (!enabled())
        return ButtonLook::Disabled;
    return pressed() ? ButtonLook::Pressed : ButtonLook::Up;
}

void TColorButton::paint(Painter& painter) {
    // Scaling goes into a copy because face_ keeps the sizes as they were set; writing back would
    // scale them again at each paint and change what bevelSize() returns.
    ColorButtonFace shown = face_;
    shown.bevelSize = densityScale().thickness(face_.bevelSize);
    shown.spacing = densityScale().of(face_.spacing);
    paintColorButton(painter, size(), *font_, shown, look(), focused());
}

void TColorButton::keyDown(const KeyEvent& event) {
    // While the button is enabled, every character event ends here, matching or not, and does not
    // reach PressableControl. A key character of 0 is ruled out so that it cannot match an event
    // whose character is 0.
    if (event.key == Key::Character && enabled()) {
        const char32_t accelerator = AcceleratedCaption(face_.caption).keyCharacter();
        if (accelerator != 0 && event.character == accelerator)
            activate();
        return;
    }
    PressableControl::keyDown(event);
}

void TColorButton::keyUp(const KeyEvent& event) {
    if (event.key == Key::Enter && enabled()) {
        activate();
        return;
    }
    PressableControl::keyUp(event);
}

}  // namespace pellora::ui
