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

// The colour of each of `length` lines across one axis, the bands laid one after the other.
std::vector<Color> bandColors(int length, bool half, int width, Color c1, Color c2) {
    std::vector<Color> colors(static_cast<std::size_t>(length));
    forEachBand(length, half, width, c1, c2, [&](int position, Color c) {
        const int end = std::min(position + width, length);
        for (int i = std::max(position, 0); i < end; ++i)
            colors[static_cast<std::size_t>(i)] = c;
    });
    return colors;
}

Bitmap rowOf(const std::vector<Color>& colors) {
    Bitmap row(static_cast<int>(colors.size()), 1);
    std::copy(colors.begin(), colors.end(), row.row(0));
    return row;
}

}  // namespace

Color gradientStep(Color c1, Color c2, int d, int n) {
    if (n == 0)
        return c1;
    return rgb(channelStep(redOf(c1), redOf(c2), d, n), channelStep(greenOf(c1), greenOf(c2), d, n),
               channelStep(blueOf(c1), blueOf(c2), d, n));
}

GradientLines::GradientLines(Size size, const GradientLook& look)
    : size_{std::max(size.width, 0), std::max(size.height, 0)}, look_(look) {
    if (size_.width == 0 || size_.height == 0)
        return;
    Color c1 = look.startColor;
    Color c2 = look.endColor;
    if (look.swapColors)
        std::swap(c1, c2);
    const int bandWidth = std::max(look.colorWidth, 1);
    switch (look.direction) {
        case TVrGradDirection::gdUpDown:
        case TVrGradDirection::gdUpDownHalf:
            axis_ = Axis::Rows;
            rowColors_ = bandColors(size_.height, look.direction == TVrGradDirection::gdUpDownHalf,
                                    bandWidth, c1, c2);
            break;
        case TVrGradDirection::gdLeftRight:
        case TVrGradDirection::gdLeftRightHalf:
            axis_ = Axis::Columns;
            line_ =
                rowOf(bandColors(size_.width, look.direction == TVrGradDirection::gdLeftRightHalf,
                                 bandWidth, c1, c2));
            break;
        case TVrGradDirection::gdChord1:
        case TVrGradDirection::gdChord2: {
            // Diagonal gradients are constant along lines of slope ±1. Line k of width w covers
            // the diagonals k … k + w − 1 and has the colour of step k of D = width + height;
            // the key of a pixel is the index of its diagonal, in 0 … D.
            axis_ = Axis::Diagonals;
            const int total = size_.width + size_.height;
            std::vector<Color> diagonals(static_cast<std::size_t>(total) + 1);
            for (int key = 0; key <= total; ++key) {
                diagonals[static_cast<std::size_t>(key)] =
                    gradientStep(c1, c2, key - key % bandWidth, total);
            }
            line_ = rowOf(diagonals);
            fromBottomLeft_ = look.direction == TVrGradDirection::gdChord2;
            break;
        }
    }
}

void GradientLines::paint(Painter& painter) const {
    const Rect area = painter.clip().intersected({0, 0, size_.width, size_.height});
    for (int y = area.top; y < area.bottom(); ++y) {
        switch (axis_) {
            case Axis::Rows:
                painter.horizontalLine(area.left, area.right(), y,
                                       rowColors_[static_cast<std::size_t>(y)]);
                break;
            case Axis::Columns:
                painter.clipped({area.left, y, area.width, 1}).drawBitmap(line_, {0, y});
                break;
            case Axis::Diagonals: {
                // gdChord1: lines from (k, 0) down-left to the left edge, so x + y = k.
                // gdChord2: lines from (0, H − k) down-right, so k = H − y + x.
                const int firstKey = fromBottomLeft_ ? size_.height - y : y;
                painter.clipped({area.left, y, area.width, 1}).drawBitmap(line_, {-firstKey, y});
                break;
            }
        }
    }
}

Bitmap renderGradient(Size size, const GradientLook& look) {
    Bitmap out(std::max(size.width, 0), std::max(size.height, 0));
    if (out.empty())
        return out;
    Painter painter(out);
    GradientLines(size, look).paint(painter);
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
    if (lines_.size() != size() || lines_.look() != look_)
        lines_ = GradientLines(size(), look_);
    lines_.paint(painter);
}

}  // namespace pellora::ui
