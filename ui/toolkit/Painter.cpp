/*
 * Draws into a bitmap through an origin and a clip rectangle, both held in the bitmap's
 * coordinates. Callers pass local coordinates; the operations here add origin_ and drop what falls
 * outside clip_. The clip starts as the whole bitmap and only shrinks, which keeps the raw row
 * access in range. A painter and its children write to the same bitmap, which must outlive them.
 */
#include "ui/toolkit/Painter.h"

#include <algorithm>

namespace pellora::ui {

Painter::Painter(Bitmap& target) : target_(&target), origin_{0, 0}, clip_(target.rect()) {}

// The origin moves to the area's corner even if that corner is clipped away: origin (10, 10) and
// an area at (-4, 5) give (6, 15).
Painter Painter::child(const Rect& area) const {
    const Rect inTarget = area.translated(origin_.x, origin_.y);
    return Painter(target_, {inTarget.left, inTarget.top}, clip_.intersected(inTarget));
}

void Painter::setPixel(int x, int y, Color c) {
    const Point p{x + origin_.x, y + origin_.y};
    if (clip_.contains(p)) target_->set(p.x, p.y, c);
}

void Painter::invertPixel(int x, int y) {
    const Point p{x + origin_.x, y + origin_.y};
    // The mask keeps the top byte zero: 0x00FF8000 becomes 0x00007FFF, and a second inversion
    // restores it.
    if (clip_.contains(p)) target_->set(p.x, p.y, ~target_->at(p.x, p.y) & 0x00FFFFFFu);
}

Color Painter::pixel(int x, int y) const {
    const Point p{x + origin_.x, y + origin_.y};
    return clip_.contains(p) ? target_->at(p.x, p.y) : colors::Black;
}

void Painter::fillRect(const Rect& r, Color c) {
    const Rect visible = r.translated(origin_.x, origin_.y).intersected(clip_);
    if (visible.empty()) return;
    for (int y = visible.top; y < visible.bottom(); ++y) {
        Color* row = target_->row(y);
        std::fill(row + visible.left, row + visible.right(), c);
    }
}

// x1 is exclusive: 2 to 5 covers pixels 2, 3 and 4.
void Painter::horizontalLine(int x0, int x1, int y, Color c) { fillRect({x0, y, x1 - x0, 1}, c); }

void Painter::verticalLine(int x, int y0, int y1, Color c) { fillRect({x, y0, 1, y1 - y0}, c); }

Rect Painter::visiblePart(Point at, Size size) const {
    return Rect{at.x + origin_.x, at.y + origin_.y, size.width, size.height}.intersected(clip_);
}

void Painter::drawBitmap(const Bitmap& source, Point at) {
    const Rect visible = visiblePart(at, source.size());
    if (visible.empty()) return;
    // Skips the source pixels cut off at the left and top: drawn at x = -3 with origin and clip at
    // 0, copying starts at source column 3.
    const int sx = visible.left - (at.x + origin_.x);
    const int sy = visible.top - (at.y + origin_.y);
    for (int y = 0; y < visible.height; ++y) {
        const Color* from = source.row(sy + y) + sx;
        std::copy(from, from + visible.width, target_->row(visible.top + y) + visible.left);
    }
}

void Painter::drawBitmapKeyed(const Bitmap& source, Point at, Color key) {
    const Rect visible = visiblePart(at, source.size());
    if (visible.empty()) return;
    const int sx = visible.left - (at.x + origin_.x);
    const int sy = visible.top - (at.y + origin_.y);
    for (int y = 0; y < visible.height; ++y) {
        const Color* from = source.row(sy + y) + sx;
        Color* to = target_->row(visible.top + y) + visible.left;
        for (int x = 0; x < visible.width; ++x) {
            if (from[x] != key) to[x] = from[x];
        }
    }
}

}  // namespace pellora::ui
