#include "ui/toolkit/boxes/StopIcon.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/boxes/MessageBoxLayout.h"

namespace pellora::ui {

namespace {

Color mix(Color from, Color to, double amount) {
    const auto channel = [&](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * std::clamp(amount, 0.0, 1.0)));
    };
    return rgb(channel(redOf(from), redOf(to)), channel(greenOf(from), greenOf(to)),
               channel(blueOf(from), blueOf(to)));
}

// How much of a one-pixel square centred at distance `d` lies inside an edge at `edge`.
double coverage(double d, double edge) {
    return std::clamp(edge - d + 0.5, 0.0, 1.0);
}

}  // namespace

Bitmap stopIcon(Color background) {
    constexpr int IconSize = MessageIconSize;
    constexpr double Centre = (IconSize - 1) / 2.0;
    constexpr double Radius = 14.5;
    constexpr double Rim = 1.5;
    constexpr double Arm = 6.5;          // half the length of each stroke of the cross
    constexpr double HalfStroke = 1.75;  // half its thickness
    const Color red = rgb(224, 32, 32);
    const Color darkRed = rgb(128, 0, 0);
    Bitmap icon(IconSize, IconSize, background);
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            const double dx = x - Centre;
            const double dy = y - Centre;
            const double d = std::hypot(dx, dy);
            Color c = mix(background, darkRed, coverage(d, Radius));
            c = mix(c, red, coverage(d, Radius - Rim));
            // Distance to each diagonal of the cross, limited to the arms' length.
            const double along1 = std::abs(dx + dy) / std::sqrt(2.0);
            const double along2 = std::abs(dx - dy) / std::sqrt(2.0);
            const double across1 = std::abs(dx - dy) / std::sqrt(2.0);
            const double across2 = std::abs(dx + dy) / std::sqrt(2.0);
            const double stroke1 = std::min(coverage(across1, HalfStroke), coverage(along1, Arm));
            const double stroke2 = std::min(coverage(across2, HalfStroke), coverage(along2, Arm));
            c = mix(c, colors::White, std::max(stroke1, stroke2));
            icon.set(x, y, c);
        }
    }
    return icon;
}

}  // namespace pellora::ui
