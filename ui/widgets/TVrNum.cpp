/*
 * Shows an integer as a row of LED digit cells with an optional sign cell in front. setValue
 * passes each new value through clamped, and both bound setters call setValue to bring the held
 * value into the new range. vrNumText produces the digits without a sign; paintVrNum lays out the
 * cells and takes the sign from the value itself. Changes of look ask for a repaint, while a
 * changed value is painted immediately.
 */
#include "ui/widgets/TVrNum.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ui/gfx/Placement.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

namespace {

Placement placement(TVrNumAlignment alignment) {
    switch (alignment) {
        case TVrNumAlignment::naLeftJustify:
            return Placement::Start;
        case TVrNumAlignment::naRightJustify:
            return Placement::End;
        case TVrNumAlignment::naCenter:
            break;
    }
    return Placement::Centre;
}

}  // namespace

std::string vrNumText(int value, int digits, bool leadingZero, bool zeroBlank) {
    const bool blank = value == 0 && zeroBlank;
    // Widened first, because negating the lowest 32-bit int would overflow; its 64-bit magnitude
    // is 2147483648.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    std::string text = blank ? std::string() : std::to_string(magnitude);
    const std::size_t places = static_cast<std::size_t>(std::max(digits, 0));
    // With 4 places, -42 gives "0042", or two blanks and "42". A blanked zero is padded with
    // blanks even when leadingZero is set.
    if (text.size() < places)
        text.insert(0, places - text.size(), leadingZero && !blank ? '0' : ' ');
    return text;
}

int vrNumBlockLeft(TVrNumAlignment alignment, int widgetWidth, int blockWidth) {
    return placeAlong(placement(alignment), widgetWidth, blockWidth);
}

void paintVrNum(Painter& onScreen, Size size, const VrNumLook& look, int value) {
    Painter painter = onScreen.child({0, 0, size.width, size.height});
    painter.fillRect({0, 0, size.width, size.height}, look.color);

    // The cells are placed as at 96 dpi, each corner then scaled.
    const Size laidOut = look.scale.inverse().of(size);
    const Size cell = digitCellSize(look.style);
    const int cells = look.digits + (look.signCell ? 1 : 0);
    // Counted from the places, not from the text, so the row does not move as the value grows.
    // Four digits and a sign with spacing 2 make five cells and 4 x 2 = 8 pixels of gaps.
    const int blockWidth = cells * cell.width + (cells - 1) * look.spacing;
    const int step = cell.width + look.spacing;
    Point at{vrNumBlockLeft(look.alignment, laidOut.width, blockWidth),
             (laidOut.height - cell.height) / 2};
    const auto draw = [&](int digitCell) {
        drawDigitCell(painter, look.style, digitCell, look.scale.of(at), look.palette, look.scale);
        at.x += step;
    };

    if (look.signCell)
        draw(value < 0 ? MinusCell : NoSignCell);
    // A number longer than the places runs on to the right and is cut at the widget's edge.
    for (const char c : vrNumText(value, look.digits, look.leadingZero, look.zeroBlank))
        draw(c == ' ' ? BlankCell : c - '0');
}

TVrNum::TVrNum(std::string name) : Control(std::move(name)) {
    setBounds({0, 0, 100, 26});
}

// The lower bound is tested first, which matters while the bounds are crossed: with min 10 and max
// 5, 7 becomes 10 and 12 becomes 5.
int TVrNum::clamped(int value) const {
    if (value < min_)
        return min_;
    if (value > max_)
        return max_;
    return value;
}

void TVrNum::setValue(int value) {
    // On screen before the write returns: the handler that writes may go on for a while after
    // it, and the player sees the new value meanwhile rather than when the handler ends.
    if (assignIfChanged(value_, clamped(value)))
        repaintNow();
}

void TVrNum::setMin(int min) {
    min_ = min;
    // The sign cell is settled before setValue, which may repaint at once using look_. The
    // separate invalidate covers the case where the value already fits and setValue paints
    // nothing.
    look_.signCell = min_ < 0;
    invalidate();
    setValue(value_);
}

void TVrNum::setMax(int max) {
    max_ = max;
    setValue(value_);
}

void TVrNum::setDigits(int digits) {
    if (assignIfChanged(look_.digits, std::clamp(digits, 1, 16)))
        invalidate();
}
void TVrNum::setStyle(TVrNumStyle style) {
    if (assignIfChanged(look_.style, style))
        invalidate();
}
void TVrNum::setSpacing(int spacing) {
    if (assignIfChanged(look_.spacing, spacing))
        invalidate();
}
void TVrNum::setAlignment(TVrNumAlignment alignment) {
    if (assignIfChanged(look_.alignment, alignment))
        invalidate();
}
void TVrNum::setPalette(const TVrPalette& palette) {
    if (assignIfChanged(look_.palette, palette))
        invalidate();
}
void TVrNum::setColor(Color color) {
    if (assignIfChanged(look_.color, color))
        invalidate();
}

void TVrNum::paint(Painter& painter) {
    frame_.paint(painter, size(),
                 [this](Painter& offscreen) { paintVrNum(offscreen, size(), look_, value_); });
}

}  // namespace pellora::ui
