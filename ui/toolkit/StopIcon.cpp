#include "ui/toolkit/StopIcon.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/MessageBoxLayout.h"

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
    constexpr int size = messageIconSize;
    constexpr double centre = (size - 1) / 2.0;
    constexpr double radius = 14.5;
    constexpr double rim = 1.5;
    constexpr double arm = 6.5;          // half the length of each stroke of the cross
    constexpr double halfStroke = 1.75;  // half its thickness
    const Color red = rgb(224, 32, 32);
    const Color darkRed = rgb(128, 0, 0);
    Bitmap icon(size, size, background);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double d = std::hypot(dx, dy);
            Color c = mix(background, darkRed, coverage(d, radius));
            c = mix(c, red, coverage(d, radius - rim));
            // Distance to each diagonal of the cross, limited to the arms' length.
            const double along1 = std::abs(dx + dy) / std::sqrt(2.0);
            const double along2 = std::abs(dx - dy) / std::sqrt(2.0);
            const double across1 = std::abs(dx - dy) / std::sqrt(2.0);
            const double across2 = std::abs(dx + dy) / std::sqrt(2.0);
            const double stroke1 = std::min(coverage(across1, halfStroke), coverage(along1, arm));
            const double stroke2 = std::min(coverage(across2, halfStroke), coverage(along2, arm));
            c = mix(c, colors::White, std::max(stroke1, stroke2));
            icon.set(x, y, c);
        }
    }
    return icon;
}

}  // namespace pellora::ui
