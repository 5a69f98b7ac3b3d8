#pragma once

#include <algorithm>
#include <cmath>

#include "ui/gfx/Color.h"

namespace pellora::assets {

// A colour on its way to a pixel: components may leave 0 … 255 while a ramp is computed and
// are clamped only when the pixel is made.
struct Shade {
    double r = 0;
    double g = 0;
    double b = 0;

    friend constexpr Shade operator+(Shade a, Shade b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend constexpr Shade operator-(Shade a, Shade b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
    friend constexpr Shade operator*(Shade a, double k) { return {a.r * k, a.g * k, a.b * k}; }
    friend constexpr Shade operator*(Shade a, Shade b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
};

constexpr Shade shadeOf(ui::Color c) {
    return {double(ui::redOf(c)), double(ui::greenOf(c)), double(ui::blueOf(c))};
}

// `from` at t = 0, `to` at t = 1.
constexpr Shade mix(Shade from, Shade to, double t) {
    return from + (to - from) * t;
}

// Rounded half away from zero, as std::lround rounds, without its call: a picture rounds
// three channels a pixel. v - whole is exact for 0 <= v <= 255, so halves go up exactly.
inline int toChannel(double v) {
    const double clamped = std::clamp(v, 0.0, 255.0);
    const int whole = static_cast<int>(clamped);
    return whole + (clamped - whole >= 0.5 ? 1 : 0);
}

inline ui::Color toColor(Shade s) {
    return ui::rgb(toChannel(s.r), toChannel(s.g), toChannel(s.b));
}

// 0 at edge0, 1 at edge1, eased in between.
inline double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace pellora::assets
