/*
 * Draws fills, lines, edges, blended coverage and pictures into a bitmap, moving local coordinates
 * by the origin and cutting them to the clip before a pixel is touched. Single pixels are tested
 * against the clip one by one; blocks are cut once to a visible rectangle, and their rows are then
 * written without further checks. Picture copies, reading back and comparing share one row walk
 * and differ in what they do with each row. Child painters write to the same target, so later
 * drawing covers earlier.
 */
#include "ui/gfx/Painter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace pellora::ui {

namespace {

// Sets `count` pixels from `to` on to `c`, eight at a time: a plain loop stores one pixel at
// a time, and filling is much of what a repaint does.
void fillPixels(Color* to, int count, Color c) {
    constexpr int BlockSize = 8;
    std::array<Color, BlockSize> block;
    block.fill(c);
    int i = 0;
    for (; i + BlockSize <= count; i += BlockSize)
        std::memcpy(to + i, block.data(), sizeof block);
    // The last pixels, at most seven, that do not fill a block: for a count of 19 the loop stops
    // at i = 16 and three are left.
    std::fill(to + i, to + count, c);
}

// Widens `count` pixels of an RgbBitmap's row, from `from` on, into `to`.
void widenRowPlain(const std::uint8_t* from, Color* to, int count) {
    for (int i = 0; i < count; ++i, from += RgbBitmap::BytesPerPixel)
        to[i] = static_cast<Color>(from[0]) | static_cast<Color>(from[1]) << 8 |
                static_cast<Color>(from[2]) << 16;
}

#if defined(__x86_64__) || defined(__i386__)
// Sixteen pixels a step by byte shuffles, on processors that have them (nearly every x86
// processor made since 2006): about as fast as copying 32-bit pixels, five times as fast as
// pixel by pixel.
__attribute__((target("ssse3"))) void widenRowShuffled(const std::uint8_t* from, Color* to,
                                                       int count) {
    // Four pixels' blue, green and red bytes, each with a zero byte (index -1) above them.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    constexpr int Step = 16;  // pixels: 48 bytes, three loads
    int i = 0;
    // A step runs only when all 48 bytes belong to the requested pixels, so the loads never read
    // past the end of the row.
    for (; i + Step <= count; i += Step) {
        const auto* bytes = reinterpret_cast<const __m128i*>(from + i * RgbBitmap::BytesPerPixel);
        const __m128i a = _mm_loadu_si128(bytes);
        const __m128i b = _mm_loadu_si128(bytes + 1);
        const __m128i c = _mm_loadu_si128(bytes + 2);
        auto* out = reinterpret_cast<__m128i*>(to + i);
        _mm_storeu_si128(out, _mm_shuffle_epi8(a, spread));
        // Pixels 4 to 7 lie in bytes 12 to 23, across two loads: the last four bytes of `a` are
        // joined to the start of `b`. The next line does the same from byte 24, and the last one
        // shifts `c` down to byte 36.
        _mm_storeu_si128(out + 1, _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread));
        _mm_storeu_si128(out + 2, _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread));
        _mm_storeu_si128(out + 3, _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread));
    }
    // Finishes the up to fifteen pixels left over, and does the whole row when it is narrower than
    // one step.
    widenRowPlain(from + i * RgbBitmap::BytesPerPixel, to + i, count - i);
}
#endif

void widenRow(const std::uint8_t* from, Color* to, int count) {
#if defined(__x86_64__) || defined(__i386__)
    // Static, so the processor is asked once and not for each row.
    static const bool canShuffle = __builtin_cpu_supports("ssse3");
    if (canShuffle) {
        widenRowShuffled(from, to, count);
        return;
    }
#endif
    widenRowPlain(from, to, count);
}

}  // namespace

// The clip starts as the whole target and later painters can only narrow it, which keeps the row
// writes inside the bitmap. The target is held by pointer and must outlive the painter and its
// children.
Painter::Painter(Bitmap& target) : target_(&target), origin_{0, 0}, clip_(target.rect()) {}

// The origin follows `area` even where that lies outside the clip; the clip is then empty and the
// child draws nothing.
Painter Painter::child(const Rect& area) const {
    const Rect inTarget = area.translated(origin_.x, origin_.y);
    return Painter(target_, {inTarget.left, inTarget.top}, clip_.intersected(inTarget));
}

Painter Painter::clipped(const Rect& area) const {
    return Painter(target_, origin_, clip_.intersected(area.translated(origin_.x, origin_.y)));
}

void Painter::setPixel(int x, int y, Color c) {
    const Point p{x + origin_.x, y + origin_.y};
    if (clip_.contains(p))
        target_->set(p.x, p.y, c);
}

void Painter::invertPixel(int x, int y) {
    const Point p{x + origin_.x, y + origin_.y};
    // The mask keeps the unused top byte zero, so inverting a pixel twice gives back its colour.
    if (clip_.contains(p))
        target_->set(p.x, p.y, ~target_->at(p.x, p.y) & 0x00FFFFFFu);
}

void Painter::fillRect(const Rect& r, Color c) {
    const Rect visible = r.translated(origin_.x, origin_.y).intersected(clip_);
    if (visible.empty())
        return;
    for (int y = visible.top; y < visible.bottom(); ++y)
        fillPixels(target_->row(y) + visible.left, visible.width, c);
}

void Painter::horizontalLine(int x0, int x1, int y, Color c) {
    fillRect({x0, y, x1 - x0, 1}, c);
}

void Painter::verticalLine(int x, int y0, int y1, Color c) {
    fillRect({x, y0, 1, y1 - y0}, c);
}

// The bottom-right lines come second and win where the pairs overlap: a rectangle one pixel wide
// or high ends up wholly in `bottomRight`.
void Painter::drawEdge(const Rect& r, Color topLeft, Color bottomRight) {
    if (r.empty())
        return;
    horizontalLine(r.left, r.right() - 1, r.top, topLeft);
    verticalLine(r.left, r.top, r.bottom() - 1, topLeft);
    horizontalLine(r.left, r.right(), r.bottom() - 1, bottomRight);
    verticalLine(r.right() - 1, r.top, r.bottom(), bottomRight);
}

void Painter::drawEdges(const Rect& r, int rings, Color topLeft, Color bottomRight) {
    // Each ring is two pixels smaller both ways: a width of 5 gives 5, 3 and 1, and further rings
    // are empty, so drawEdge skips them.
    for (int i = 0; i < rings; ++i)
        drawEdge({r.left + i, r.top + i, r.width - 2 * i, r.height - 2 * i}, topLeft, bottomRight);
}

void Painter::invertDottedFrame(const Rect& r) {
    if (r.empty())
        return;
    // Walk the outline once so that corners are inverted only once.
    int step = 0;
    const auto dot = [&](int x, int y) {
        // The step advances for clipped pixels too, so the dots fall in the same places when the
        // frame is painted in parts. A 3 by 3 frame has eight outline pixels, and steps 0, 2, 4
        // and 6 invert its four corners.
        if (step++ % 2 == 0)
            invertPixel(x, y);
    };
    for (int x = r.left; x < r.right(); ++x)
        dot(x, r.top);
    for (int y = r.top + 1; y < r.bottom(); ++y)
        dot(r.right() - 1, y);
    // With a single row the way back would run over the top row again and could undo its dots; the
    // width test below does the same for a single column.
    if (r.height > 1)
        for (int x = r.right() - 2; x >= r.left; --x)
            dot(x, r.bottom() - 1);
    if (r.width > 1)
        for (int y = r.bottom() - 2; y > r.top; --y)
            dot(r.left, y);
}

void Painter::blendCoverage(Point at, Size size, const std::uint8_t* coverage, int pitch,
                            Color color) {
    const Rect visible = visiblePart(at, size);
    if (visible.empty())
        return;
    // How many columns and rows of the block the clip cuts off at the left and top; the coverage
    // is read from there on.
    const int sx = visible.left - (at.x + origin_.x);
    const int sy = visible.top - (at.y + origin_.y);
    const int r = redOf(color);
    const int g = greenOf(color);
    const int b = blueOf(color);
    // Adding 127 rounds a rising channel to the nearest value: from 100 to 201 at coverage 128 it
    // is (12928 + 127) / 255 = 51, giving 151, where plain division would give 150.
    const auto mix = [](int from, int to, int a) { return from + ((to - from) * a + 127) / 255; };
    for (int y = 0; y < visible.height; ++y) {
        const std::uint8_t* cover = coverage + static_cast<std::ptrdiff_t>(sy + y) * pitch + sx;
        Color* to = target_->row(visible.top + y) + visible.left;
        for (int x = 0; x < visible.width; ++x) {
            const int a = cover[x];
            if (a == 0)
                continue;
            // Solid coverage has to bypass the mix, whose division truncates toward zero: going
            // from 200 down to 190 at 255 it would stop at 191.
            if (a == 255) {
                to[x] = color;
                continue;
            }
            const Color d = to[x];
            to[x] = rgb(mix(redOf(d), r, a), mix(greenOf(d), g, a), mix(blueOf(d), b, a));
        }
    }
}

Rect Painter::visiblePart(Point at, Size size) const {
    return Rect{at.x + origin_.x, at.y + origin_.y, size.width, size.height}.intersected(clip_);
}

void Painter::drawBitmap(const Bitmap& source, Point at) {
    forEachVisibleRow(source.size(), at, [&](int y, int x, Color* to, int count) {
        std::copy_n(source.row(y) + x, count, to);
    });
}

void Painter::drawBitmap(const RgbBitmap& source, Point at) {
    forEachVisibleRow(source.size(), at, [&](int y, int x, Color* to, int count) {
        widenRow(source.row(y) + x * RgbBitmap::BytesPerPixel, to, count);
    });
}

void Painter::drawBitmapKeyed(const Bitmap& source, Point at, Color key) {
    const auto shown = [key](Color c) { return c != key; };
    // Run by run: a key colour marks a few holes and margins in mostly solid rows.
    forEachVisibleRow(source.size(), at, [&](int y, int x, Color* to, int count) {
        const Color* const from = source.row(y) + x;
        const Color* const end = from + count;
        // For a row A A key B this copies the first two pixels, skips the key and copies B. Both
        // searches return `end` when they find nothing, which ends the loop.
        for (const Color* run = std::find_if(from, end, shown); run != end;) {
            const Color* const runEnd = std::find(run, end, key);
            std::copy(run, runEnd, to + (run - from));
            run = std::find_if(runEnd, end, shown);
        }
    });
}

void Painter::drawBitmapKeyed(const IndexedBitmap& source, Point at, Color key) {
    const Color* const palette = source.palette().data();
    forEachVisibleRow(source.size(), at, [&](int y, int x, Color* to, int count) {
        const std::uint8_t* const from = source.row(y) + x;
        for (int i = 0; i < count; ++i) {
            const Color c = palette[from[i]];
            if (c != key)
                to[i] = c;
        }
    });
}

void Painter::readInto(Bitmap& to, Point at) const {
    forEachVisibleRow(to.size(), at, [&](int y, int x, const Color* from, int count) {
        std::copy_n(from, count, to.row(y) + x);
    });
}

// Rows after the first difference are still visited but no longer compared. If the clip hides the
// whole picture no row is visited and the answer is true.
bool Painter::shows(const Bitmap& picture, Point at) const {
    bool same = true;
    forEachVisibleRow(picture.size(), at, [&](int y, int x, const Color* shown, int count) {
        same = same && std::equal(shown, shown + count, picture.row(y) + x);
    });
    return same;
}

Bitmap toBitmap(const RgbBitmap& source) {
    // The pixels can start out unset because the picture has the bitmap's size and is drawn at its
    // origin under a full clip, so every one is written.
    Bitmap bitmap = Bitmap::unfilled(source.width(), source.height());
    Painter(bitmap).drawBitmap(source, {0, 0});
    return bitmap;
}

}  // namespace pellora::ui
