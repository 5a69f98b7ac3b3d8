#pragma once

#include <cstdint>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Color.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/IndexedBitmap.h"
#include "ui/gfx/RgbBitmap.h"

namespace pellora::ui {

// Draws into a bitmap through a translation and a clip rectangle, so that every control paints
// in its own coordinates and never outside its rectangle. Every call is clipped.
class Painter {
  public:
    explicit Painter(Bitmap& target);
    // A painter for a part of this one: origin moved to `area`'s top-left (in this painter's
    // coordinates) and the clip narrowed to `area`.
    Painter child(const Rect& area) const;
    // A painter with the same origin whose clip is narrowed to `area` (own coordinates).
    Painter clipped(const Rect& area) const;

    // The clip rectangle in this painter's own coordinates.
    Rect clip() const { return clip_.translated(-origin_.x, -origin_.y); }

    void setPixel(int x, int y, Color c);
    void invertPixel(int x, int y);
    void fillRect(const Rect& r, Color c);
    void horizontalLine(int x0, int x1, int y, Color c);  // x1 exclusive
    void verticalLine(int x, int y0, int y1, Color c);    // y1 exclusive
    // One ring one pixel wide just inside `r`: left column and top row in `topLeft`, right
    // column and bottom row in `bottomRight`, which also takes the top-right and bottom-left
    // corner pixels.
    void drawEdge(const Rect& r, Color topLeft, Color bottomRight);
    // `rings` nested edges from `r`'s outer border inwards.
    void drawEdges(const Rect& r, int rings, Color topLeft, Color bottomRight);
    // A dotted rectangle outline drawn by inverting every other pixel, as focus is shown.
    void invertDottedFrame(const Rect& r);
    // Blends `color` over what is painted, pixel by pixel with the given coverage (0 = nothing,
    // 255 = solid); `coverage` holds size.height rows of `pitch` bytes.
    void blendCoverage(Point at, Size size, const std::uint8_t* coverage, int pitch, Color color);
    // Copies `source` with its top-left at `at`.
    void drawBitmap(const Bitmap& source, Point at);
    void drawBitmap(const RgbBitmap& source, Point at);
    // Copies `source`, leaving out every pixel of colour `key`.
    void drawBitmapKeyed(const Bitmap& source, Point at, Color key);
    void drawBitmapKeyed(const IndexedBitmap& source, Point at, Color key);
    // Copies into `to` what the target shows where `to`, placed at `at`, would be drawn; the
    // pixels of `to` outside the clip are left as they are.
    void readInto(Bitmap& to, Point at) const;
    // Whether the target shows `picture`, placed at `at`, everywhere the clip lets it be drawn.
    bool shows(const Bitmap& picture, Point at) const;
    // For pictures of the caller's own format: hands each row of a `size` block placed at `at`,
    // cut to the clip, to paintRow(blockRow, blockColumn, targetPixels, count), where
    // targetPixels holds the `count` pixels from (blockColumn, blockRow) of the block on.
    template <typename PaintRow>
    void paintRows(Point at, Size size, PaintRow paintRow) {
        forEachVisibleRow(size, at, paintRow);
    }

  private:
    Painter(Bitmap* target, Point origin, Rect clip)
        : target_(target), origin_(origin), clip_(clip) {}
    // The clipped destination rectangle for a `size` block placed at local `at`, in target
    // coordinates.
    Rect visiblePart(Point at, Size size) const;
    // Hands each visible row of a `size` block placed at `at` to
    // visitRow(blockRow, blockColumn, targetPixels, count).
    template <typename VisitRow>
    void forEachVisibleRow(Size size, Point at, VisitRow visitRow) const {
        const Rect visible = visiblePart(at, size);
        if (visible.empty())
            return;
        const int sx = visible.left - (at.x + origin_.x);
        const int sy = visible.top - (at.y + origin_.y);
        for (int y = 0; y < visible.height; ++y)
            visitRow(sy + y, sx, target_->row(visible.top + y) + visible.left, visible.width);
    }

    Bitmap* target_;
    Point origin_;  // where local (0, 0) lies in the target
    Rect clip_;     // in target coordinates, always inside the target
};

// `source` in a Bitmap of its own, as the painter draws it: for a tool or a check that looks at a
// decoded picture's pixels.
Bitmap toBitmap(const RgbBitmap& source);

}  // namespace pellora::ui
