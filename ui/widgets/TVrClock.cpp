/*
 * Shows a time of day as a centred row of LED digit cells and colons. A time enters through
 * setTime, either from the caller or from the single reading settingsLoaded takes, and is clamped
 * there before it is stored. Painting turns the stored time into text and walks it character by
 * character, so what vrClockText returns decides the cells drawn.
 */
#include "ui/widgets/TVrClock.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

std::string vrClockText(const TimeOfDay& shown, bool showSeconds) {
    const auto twoDigits = [](int n) {
        // Keeps the last two digits, 7 giving "07". A negative number would yield characters that
        // are not digits, and paintVrClock turns each character but ':' straight into a cell
        // index; the clamping in setTime keeps them out.
        return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
    };
    std::string text = twoDigits(shown.hours) + ":" + twoDigits(shown.minutes);
    if (showSeconds)
        text += ":" + twoDigits(shown.seconds);
    return text;
}

int vrClockHour(int hourOfDay, bool hours24) {
    if (hours24)
        return hourOfDay;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = hourOfDay % 12;
    return hour == 0 ? 12 : hour;
}

void paintVrClock(Painter& onScreen, Size size, const VrClockLook& look, const TimeOfDay& shown) {
    Painter painter = onScreen.child({0, 0, size.width, size.height});
    painter.fillRect({0, 0, size.width, size.height}, look.color);

    // The cells are placed as at 96 dpi, each corner then scaled.
    const Size laidOut = look.scale.inverse().of(size);
    const Size cell = digitCellSize(look.style);
    const LedImage& separator = clockSeparator(look.style);
    const int spacing = look.spacing;
    const std::string text = vrClockText(shown, look.showSeconds);
    const auto widthOf = [&](char c) { return c == ':' ? separator.width() : cell.width; };

    int blockWidth = 0;
    for (const char c : text)
        blockWidth += widthOf(c);
    // One gap fewer than characters: "hh:mm" with spacing 2 adds 4 x 2 = 8.
    blockWidth += (static_cast<int>(text.size()) - 1) * spacing;

    Point at{(laidOut.width - blockWidth) / 2, (laidOut.height - cell.height) / 2};
    for (const char c : text) {
        if (c == ':') {
            const LedImage& shown = clockSeparator(look.style, look.scale);
            drawLedImage(painter, shown, {0, 0, shown.width(), shown.height()}, look.scale.of(at),
                         look.palette);
        } else {
            drawDigitCell(painter, look.style, c - '0', look.scale.of(at), look.palette,
                          look.scale);
        }
        // Advances in unscaled units; scaling each corner from there keeps rounding errors from
        // adding up along the row.
        at.x += widthOf(c) + spacing;
    }
}

TVrClock::TVrClock(std::string name) : Control(std::move(name)) {
    setBounds({0, 0, 140, 26});
}

void TVrClock::settingsLoaded(const TimeOfDaySource& now) {
    if (timeRead_)
        return;
    // Set before the type is looked at, so a clock that is not ctRealTime on the first call stays
    // unread even if its type changes later.
    timeRead_ = true;
    if (clockType_ != TVrClockType::ctRealTime)
        return;
    const TimeOfDay read = now();
    // The hour is converted here once; a later setHours24 leaves the shown hour as it is.
    setTime({vrClockHour(read.hours, hours24_), read.minutes, read.seconds});
}

void TVrClock::setTime(const TimeOfDay& time) {
    const TimeOfDay kept{std::clamp(time.hours, 0, 23), std::clamp(time.minutes, 0, 59),
                         std::clamp(time.seconds, 0, 59)};
    if (assignIfChanged(shown_, kept))
        invalidate();
}

void TVrClock::setStyle(TVrNumStyle style) {
    if (assignIfChanged(look_.style, style))
        invalidate();
}
void TVrClock::setSpacing(int spacing) {
    if (assignIfChanged(look_.spacing, spacing))
        invalidate();
}
void TVrClock::setPalette(const TVrPalette& palette) {
    if (assignIfChanged(look_.palette, palette))
        invalidate();
}
void TVrClock::setColor(Color color) {
    if (assignIfChanged(look_.color, color))
        invalidate();
}
void TVrClock::setShowSeconds(bool showSeconds) {
    if (assignIfChanged(look_.showSeconds, showSeconds))
        invalidate();
}

void TVrClock::paint(Painter& painter) {
    frame_.paint(painter, size(),
                 [this](Painter& offscreen) { paintVrClock(offscreen, size(), look_, shown_); });
}

}  // namespace pellora::ui
