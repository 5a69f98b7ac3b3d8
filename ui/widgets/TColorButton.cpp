#include "ui/widgets/TColorButton.h"

#include <algorithm>
#include <utility>

#include "ui/widgets/AcceleratedCaption.h"
#include "ui/widgets/AssignIfChanged.h"
#include "ui/widgets/BevelColors.h"

namespace pellora::ui {
namespace {

enum class Place { Start, Centre, End };

int placeAlong(Place place, int length, int margin, int text) {
    switch (place) {
        case Place::Start:
            return margin;
        case Place::End:
            return length - margin - text;
        case Place::Centre:
            break;
    }
    return margin + (length - 2 * margin - text) / 2;
}

Place column(TButtonAlignment alignment) {
    switch (alignment) {
        case TButtonAlignment::alTopLeft:
        case TButtonAlignment::alMiddleLeft:
        case TButtonAlignment::alBottomLeft:
            return Place::Start;
        case TButtonAlignment::alTopRight:
        case TButtonAlignment::alMiddleRight:
        case TButtonAlignment::alBottomRight:
            return Place::End;
        default:
            return Place::Centre;
    }
}

Place row(TButtonAlignment alignment) {
    switch (alignment) {
        case TButtonAlignment::alTopLeft:
        case TButtonAlignment::alTopCenter:
        case TButtonAlignment::alTopRight:
            return Place::Start;
        case TButtonAlignment::alBottomLeft:
        case TButtonAlignment::alBottomCenter:
        case TButtonAlignment::alBottomRight:
            return Place::End;
        default:
            return Place::Centre;
    }
}

}  // namespace

Point colorButtonCaptionPosition(Size button, int margin, Size text, TButtonAlignment alignment,
                                 int shift) {
    return {shift + placeAlong(column(alignment), button.width, margin, text.width),
            shift + placeAlong(row(alignment), button.height, margin, text.height)};
}

void paintColorButton(Painter& onScreen, Size size, const Font& font, const ColorButtonFace& face,
                      ButtonLook look, bool focused) {
    Painter painter = onScreen.child({0, 0, size.width, size.height});
    const Rect whole{0, 0, size.width, size.height};
    painter.fillRect(whole, face.color);

    if (face.bevelStyle != TButtonBevel::bbNone) {
        Color top = lighter(face.color);
        Color bottom = darker(face.color);
        if (look == ButtonLook::Pressed)
            std::swap(top, bottom);
        if (face.bevelStyle == TButtonBevel::bbLowered)
            std::swap(top, bottom);
        painter.drawEdges(whole, face.bevelSize, top, bottom);
    }

    const int margin = face.bevelSize + face.spacing;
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

TColorButton::TColorButton(std::string name, FontProvider& fonts)
    : Control(std::move(name)), fonts_(fonts), font_(fonts.font(fontSpec_)) {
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
    return pressed_ ? ButtonLook::Pressed : ButtonLook::Up;
}

void TColorButton::paint(Painter& painter) {
    paintColorButton(painter, size(), *font_, face_, look(), focused_);
}

void TColorButton::setPressed(bool pressed) {
    if (assignIfChanged(pressed_, pressed))
        invalidate();
}

void TColorButton::click() {
    if (onClick)
        onClick();
}

void TColorButton::clickWhilePressed() {
    // The handler may take a while (a deal loads a picture): show the pressed look first. The
    // look returns to up afterwards even when the handler fails.
    repaintNow();
    struct ReleaseAfterwards {
        TColorButton& button;
        ~ReleaseAfterwards() { button.setPressed(false); }
    } release{*this};
    click();
}

void TColorButton::mouseDown(const MouseEvent& event) {
    if (!enabled())
        return;
    // The second press of a double click shows the press but cannot click again.
    leftPressMayClick_ = event.button == MouseButton::Left && !event.doubleClick;
    setPressed(true);
}

void TColorButton::mouseUp(const MouseEvent& event) {
    if (!enabled())
        return;
    const bool clicks = leftPressMayClick_ && event.button == MouseButton::Left &&
                        Rect{0, 0, width(), height()}.contains(event.position);
    leftPressMayClick_ = false;
    if (clicks) {
        clickWhilePressed();
    } else {
        setPressed(false);
    }
}

void TColorButton::mouseCaptureLost() {
    leftPressMayClick_ = false;
    setPressed(false);
}

void TColorButton::keyDown(const KeyEvent& event) {
    if (!enabled())
        return;
    if (event.key == Key::Space) {
        pressedBySpace_ = true;
        setPressed(true);
    } else if (event.key == Key::Character) {
        const char32_t accelerator = AcceleratedCaption(face_.caption).keyCharacter();
        if (accelerator != 0 && event.character == accelerator)
            click();
    }
}

void TColorButton::keyUp(const KeyEvent& event) {
    if (!enabled())
        return;
    if (event.key == Key::Space && pressedBySpace_) {
        pressedBySpace_ = false;
        setPressed(false);
        click();
    } else if (event.key == Key::Enter) {
        click();
    }
}

void TColorButton::focusChanged(bool focused) {
    focused_ = focused;
    // Space released elsewhere must not click this button later.
    if (!focused && pressedBySpace_) {
        pressedBySpace_ = false;
        setPressed(false);
    }
    invalidate();
}

void TColorButton::enabledChanged() {
    pressed_ = false;
    leftPressMayClick_ = false;
    pressedBySpace_ = false;
    invalidate();
}

}  // namespace pellora::ui
