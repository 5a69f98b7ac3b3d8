#include "ui/widgets/TVrGradient.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {
namespace {

int channelStep(int from, int to, int d, int n) {
    return std::clamp(from + (to - from) * d / n, 0, 255);
}

// The bands along one axis of `length` pixels: calls band(position, colour) for each band
// `width` pixels long, first to last, so that a later band covers an earlier one.
template <class BandFunction>
void forEachBand(int length, bool half, int width, Color c1, Color c2, BandFunction&& band) {
    if (!half) {
        for (int d = 0; d < length; d += width)
            band(d, gradientStep(c1, c2, d, length));
        return;
    }
    // There and back: c1 at both ends, c2 in the middle.
    const int h = length / 2;
    int d = 0;
    int position = 0;
    for (; d < h; d += width, position += width)
        band(position, gradientStep(c1, c2, d, h));
    for (; d >= 0; d -= width, position += width)
        band(position, gradientStep(c1, c2, d, h));
}

// Diagonal gradients are constant along lines of slope ±1. Line k of width w covers the
// diagonals k … k + w − 1 and has the colour of step k of D = width + height; the key of a
// pixel is the index of its diagonal, in 0 … D.
void renderChord(Bitmap& out, bool fromBottomLeft, int bandWidth, Color c1, Color c2) {
    const int w = out.width();
    const int h = out.height();
    const int total = w + h;
    std::vector<Color> diagonal(static_cast<std::size_t>(total) + 1);
    for (int key = 0; key <= total; ++key) {
        diagonal[static_cast<std::size_t>(key)] =
            gradientStep(c1, c2, key - key % bandWidth, total);
    }
    for (int y = 0; y < h; ++y) {
        // gdChord1: lines from (k, 0) down-left to the left edge, so x + y = k.
        // gdChord2: lines from (0, H − k) down-right, so k = H − y + x.
        const int firstKey = fromBottomLeft ? h - y : y;
        const Color* from = diagonal.data() + firstKey;
        std::copy(from, from + w, out.row(y));
    }
}

}  // namespace

Color gradientStep(Color c1, Color c2, int d, int n) {
    if (n == 0)
        return c1;
    return rgb(channelStep(redOf(c1), redOf(c2), d, n), channelStep(greenOf(c1), greenOf(c2), d, n),
               channelStep(blueOf(c1), blueOf(c2), d, n));
}

Bitmap renderGradient(Size size, const GradientLook& look) {
    Bitmap out(std::max(size.width, 0), std::max(size.height, 0));
    if (out.empty())
        return out;
    Color c1 = look.startColor;
    Color c2 = look.endColor;
    if (look.swapColors)
        std::swap(c1, c2);
    const int bandWidth = std::max(look.colorWidth, 1);
    Painter painter(out);

    switch (look.direction) {
        case TVrGradDirection::gdUpDown:
        case TVrGradDirection::gdUpDownHalf:
            forEachBand(out.height(), look.direction == TVrGradDirection::gdUpDownHalf, bandWidth,
                        c1, c2, [&](int y, Color c) {
                            painter.fillRect({0, y, out.width(), bandWidth}, c);
                        });
            break;
        case TVrGradDirection::gdLeftRight:
        case TVrGradDirection::gdLeftRightHalf:
            forEachBand(out.width(), look.direction == TVrGradDirection::gdLeftRightHalf, bandWidth,
                        c1, c2, [&](int x, Color c) {
                            painter.fillRect({x, 0, bandWidth, out.height()}, c);
                        });
            break;
        case TVrGradDirection::gdChord1:
        case TVrGradDirection::gdChord2:
            renderChord(out, look.direction == TVrGradDirection::gdChord2, bandWidth, c1, c2);
            break;
    }
    return out;
}

TVrGradient::TVrGradient(std::string name) : Control(std::move(name)) {
    setBounds({0, 0, 100, 100});
}

void TVrGradient::setStartColor(Color color) {
    if (assignIfChanged(look_.startColor, color))
        invalidate();
}

void TVrGradient::setEndColor(Color color) {
    if (assignIfChanged(look_.endColor, color))
        invalidate();
}

void TVrGradient::setDirection(TVrGradDirection direction) {
    if (assignIfChanged(look_.direction, direction))
        invalidate();
}

void TVrGradient::setSwapColors(bool swap) {
    if (assignIfChanged(look_.swapColors, swap))
        invalidate();
}

void TVrGradient::setColorWidth(int width) {
    if (assignIfChanged(look_.colorWidth, std::max(width, 1)))
        invalidate();
}

void TVrGradient::paint(Painter& painter) {
    if (rendered_.size() != size() || renderedLook_ != look_) {
        rendered_ = renderGradient(size(), look_);
        renderedLook_ = look_;
    }
    painter.drawBitmap(rendered_, {0, 0});
}

}  // namespace pellora::ui
