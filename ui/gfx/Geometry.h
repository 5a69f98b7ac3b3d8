/*
 * Gives integer points, sizes and rectangles as plain values; moving, cutting and joining a
 * rectangle return a new one and leave the operands alone. A rectangle is empty once its width or
 * height is zero or less, and joining relies on that to skip it. Equality still compares all four
 * numbers, so two empty rectangles can differ.
 */
#pragma once

#include <algorithm>

namespace pellora::ui {

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// A rectangle given by its left and top edges and its size; right() and bottom() are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
    constexpr Rect intersected(const Rect& o) const {
        const int l = std::max(left, o.left);
        const int t = std::max(top, o.top);
        const int r = std::min(right(), o.right());
        const int b = std::min(bottom(), o.bottom());
        // Rectangles that merely share an edge end here too. Zeroing both sizes keeps a negative
        // width or height from reaching the caller.
        if (r <= l || b <= t)
            return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    constexpr Rect united(const Rect& o) const {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        const int l = std::min(left, o.left);
        const int t = std::min(top, o.top);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace pellora::ui
