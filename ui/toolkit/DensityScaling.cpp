/*
 * Scales a whole control tree by the ratio of two measured line heights, not by the screen density
 * directly. The form's font is resized and measured first, then alignment is held on the entire
 * tree while bounds and fonts change, and released at the end.
 */
#include "ui/toolkit/DensityScaling.h"

#include <cstdint>

#include "ui/toolkit/Form.h"

namespace pellora::ui {

namespace {

void scaleControls(Control& parent, int numerator, int denominator) {
    for (Control* c : parent.children()) {
        const Rect r = c->bounds();
        // Edges are scaled rather than sizes so that touching controls stay touching. At 5/4, a
        // control from 5 to 10 becomes 6 to 13; scaling its width alone gives 6 and leaves a
        // pixel's gap before a neighbour starting at 10.
        const int left = scaleRounded(r.left, numerator, denominator);
        const int top = scaleRounded(r.top, numerator, denominator);
        const int right = scaleRounded(r.right(), numerator, denominator);
        const int bottom = scaleRounded(r.bottom(), numerator, denominator);
        c->setBounds({left, top, right - left, bottom - top});
        if (std::optional<FontSpec> font = c->ownFont()) {
            font->height = scaleRounded(font->height, numerator, denominator);
            c->setOwnFont(*font);
        }
        scaleControls(*c, numerator, denominator);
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
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    // Division truncates towards zero, so half is added away from zero: -5 × 1 ÷ 2 becomes (-5 -
    // 1) / 2 = -3. This needs a positive denominator.
    const std::int64_t rounded =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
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
    // The old line height becomes the divisor, so zero must not get past here.
    if (after == before || before <= 0)
        return;
    // Aligned controls are scaled like the others first and placed afterwards, top down, so
    // that no control moves because of a neighbour that was not scaled yet.
    holdAlignment(form, true);
    scaleControls(form, after, before);
    holdAlignment(form, false);
}

}  // namespace pellora::ui
