#pragma once

#include <cstdint>

#include "ui/gfx/Geometry.h"

namespace pellora::ui {

// How much larger than at 96 pixels per inch everything is drawn: the ratio numerator ÷
// denominator. Every length of the game goes through it, so that one rounding rule places the
// edges of neighbouring things where they meet at 96 dpi.
struct DensityScale {
    int numerator = 1;
    int denominator = 1;

    constexpr bool isIdentity() const { return numerator == denominator; }

    // `value` × the ratio, rounded to the nearest integer, halves away from zero.
    constexpr int of(int value) const {
        const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
        const std::int64_t half = denominator / 2;
        return static_cast<int>(product >= 0 ? (product + half) / denominator
                                             : (product - half) / denominator);
    }
    // A line or bevel `thickness` pixels thick at 96 dpi: never thinner than one pixel.
    constexpr int thickness(int value) const {
        const int scaled = of(value);
        return value > 0 && scaled < 1 ? 1 : scaled;
    }
    constexpr Point of(Point p) const { return {of(p.x), of(p.y)}; }
    // A rectangle whose four edges are scaled, so that rectangles that touch still touch.
    constexpr Rect of(const Rect& r) const {
        const int left = of(r.left);
        const int top = of(r.top);
        return {left, top, of(r.right()) - left, of(r.bottom()) - top};
    }
    constexpr Size of(Size s) const { return {of(s.width), of(s.height)}; }
    // The length at 96 dpi of which `value` is the scaled length, rounded up: what a scaled
    // area needs of a picture made for 96 dpi.
    constexpr int sourceLengthOf(int value) const {
        const std::int64_t product = static_cast<std::int64_t>(value) * denominator;
        return static_cast<int>((product + numerator - 1) / numerator);
    }
    constexpr DensityScale inverse() const { return {denominator, numerator}; }

    friend constexpr bool operator==(DensityScale, DensityScale) = default;
};

inline constexpr DensityScale NoScaling{1, 1};

}  // namespace pellora::ui
