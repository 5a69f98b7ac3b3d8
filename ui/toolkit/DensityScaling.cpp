#include "ui/toolkit/DensityScaling.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/toolkit/Form.h"

namespace pellora::ui {

namespace {

void scaleControls(Control& parent, DensityScale scale) {
    for (Control* c : parent.children()) {
        c->setBounds(scale.of(c->bounds()));
        if (std::optional<FontSpec> font = c->ownFont()) {
            font->height = scale.of(font->height);
            c->setOwnFont(*font);
        }
        c->setDensityScale(scale);
        scaleControls(*c, scale);
    }
}

// The parent comes before its children, so on release each level is aligned inside a parent that
// already has its final size.
void holdAlignment(Control& parent, bool held) {
    parent.holdAlignment(held);
    for (Control* c : parent.children())
        holdAlignment(*c, held);
}

}  // namespace

int scaleRounded(int value, int numerator, int denominator) {
    return DensityScale{numerator, denominator}.of(value);
}

void scaleForDensity(Form& form, FontProvider& fonts, int screenDpi) {
    constexpr int LayoutDpi = 96;
    if (screenDpi <= 0 || screenDpi == LayoutDpi)
        return;
    FontSpec windowFont = form.font();
    const int before = fonts.font(windowFont)->lineHeight();
    windowFont.height = scaleRounded(windowFont.height, screenDpi, LayoutDpi);
    form.setFont(windowFont);
    const int after = fonts.font(windowFont)->lineHeight();
    if (after == before || before <= 0)
        return;
    // Aligned controls are scaled like the others first and placed afterwards, top down, so
    // that no control moves because of a neighbour that was not scaled yet.
    // Scaled by the density itself rather than by the ratio of the line heights, which their
    // rounding takes a few per cent off it (27 ÷ 14 at 192 dpi): so every length, the pictures'
    // included, is the 96-dpi one times the same ratio, and twice the density draws each picture
    // pixel as two by two.
    const int common = std::gcd(screenDpi, LayoutDpi);
    const DensityScale scale{screenDpi / common, LayoutDpi / common};
    holdAlignment(form, true);
    scaleControls(form, scale);
    form.setDensityScale(scale);
    // The window grows with what it shows, so that all of it is in view as at 96 dpi.
    form.resize(scale.of(form.clientSize()));
    holdAlignment(form, false);
}

Size openingClientSize(Size scaled, Size laidOut, Size room) {
    const auto fit = [](int wanted, int least, int most) {
        return std::max(least, std::min(wanted, most));
    };
    return {fit(scaled.width, laidOut.width, room.width),
            fit(scaled.height, laidOut.height, room.height)};
}

int fittingDensity(Size laidOut, double roomWidth, double roomHeight) {
    constexpr int LayoutDpi = 96;
    constexpr int LeastDpi = 48;
    if (laidOut.width <= 0 || laidOut.height <= 0 || !(roomWidth > 0) || !(roomHeight > 0))
        return LayoutDpi;
    const double scale = std::min(roomWidth / laidOut.width, roomHeight / laidOut.height);
    // A hair above the product: a room of exactly 1.25 times the layout is 120 dpi, not 119.
    constexpr double Hair = 1e-9;
    const double dpi = std::floor(LayoutDpi * scale + Hair);
    return std::max(LeastDpi, static_cast<int>(std::min(dpi, 100.0 * LayoutDpi)));
}

}  // namespace pellora::ui
