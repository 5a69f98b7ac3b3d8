/*
 * Draws a vertical scroll bar and turns presses and drags into a position from 0 to maxPosition.
 * Changes of position go through setPosition, which clamps, repaints and calls onScroll, so its
 * callers may pass values out of range. The rectangles of the arrows and the thumb are computed
 * when needed, and painting and hit testing share them. held_ marks the part that the left button
 * holds.
 */
#include "ui/toolkit/controls/ScrollBar.h"

#include <algorithm>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/controls/ButtonFace.h"

namespace pellora::ui {

namespace {

constexpr int MinimumThumb = 8;

void drawArrowHead(Painter& painter, const Rect& r, bool up, bool pushed, DensityScale scale) {
    const int shift = pushed ? scale.thickness(1) : 0;
    const int cx = r.left + r.width / 2 + shift;
    const int cy = r.top + r.height / 2 + shift;
    // Four rows at 96 dpi, each scaled.
    for (int row = 0; row < 4; ++row) {
        // Both heads take rows -2 to 1 around the centre, with widths 1, 3, 5 and 7; the up head
        // has its single pixel at the top, the down head at the bottom.
        const Rect line = scale.of(Rect{-row, up ? -2 + row : 1 - row, 2 * row + 1, 1});
        painter.fillRect(line.translated(cx, cy), colors::Black);
    }
}

}  // namespace

ScrollBar::ScrollBar(std::string name) : Control(std::move(name)) {}

void ScrollBar::setRange(int contentLength, int pageLength) {
    contentLength_ = std::max(contentLength, 0);
    pageLength_ = std::max(pageLength, 0);
    invalidate();
    // Fits the old position into the new range: with a page of 100 and the content cut to 300,
    // position 400 becomes 200 and onScroll is told. The repaint above is still needed, because
    // setPosition returns early for an unchanged position while the thumb's length may differ.
    setPosition(position_);
}

int ScrollBar::maxPosition() const {
    return std::max(contentLength_ - pageLength_, 0);
}

void ScrollBar::setPosition(int position) {
    position = std::clamp(position, 0, maxPosition());
    if (position == position_)
        return;
    position_ = position;
    invalidate();
    if (onScroll)
        onScroll(position_);
}

int ScrollBar::arrowLength() const {
    // In a short bar the arrows share the height: 21 pixels leave at most 10 for each.
    return std::min(densityScale().of(Thickness), height() / 2);
}

Rect ScrollBar::upArrow() const {
    return {0, 0, width(), arrowLength()};
}

Rect ScrollBar::downArrow() const {
    return {0, height() - arrowLength(), width(), arrowLength()};
}

Rect ScrollBar::thumb() const {
    const int track = height() - 2 * arrowLength();
    if (maxPosition() == 0 || contentLength_ == 0)
        return {0, arrowLength(), width(), 0};
    const int length = std::clamp(track * pageLength_ / contentLength_, MinimumThumb, track);
    // With a track of 160, page 100, content 400 and position 150, the thumb is 40 long and starts
    // 120 × 150 / 300 = 60 below the up arrow.
    const int top = arrowLength() + (track - length) * position_ / maxPosition();
    return {0, top, width(), length};
}

void ScrollBar::paint(Painter& painter) {
    // The track is the classic fine checkerboard of face and highlight.
    const Rect track{0, arrowLength(), width(), height() - 2 * arrowLength()};
    for (int y = track.top; y < track.bottom(); ++y)
        for (int x = 0; x < width(); ++x)
            painter.setPixel(x, y, (x + y) % 2 == 0 ? colors::BtnHighlight : colors::BtnFace);
    const Rect up = upArrow();
    const Rect down = downArrow();
    const DensityScale scale = densityScale();
    drawButtonFace(painter, up, held_ == Part::UpArrow, scale);
    drawArrowHead(painter, up, true, held_ == Part::UpArrow, scale);
    drawButtonFace(painter, down, held_ == Part::DownArrow, scale);
    drawArrowHead(painter, down, false, held_ == Part::DownArrow, scale);
    if (const Rect t = thumb(); !t.empty())
        drawButtonFace(painter, t, false, scale);
}

void ScrollBar::setHeld(Part part) {
    if (part == held_)
        return;
    held_ = part;
    invalidate();
}

void ScrollBar::mouseDown(const MouseEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    const Point p = event.position;
    const Rect t = thumb();
    if (upArrow().contains(p)) {
        setHeld(Part::UpArrow);
        setPosition(position_ - densityScale().of(LineStep));
    } else if (downArrow().contains(p)) {
        setHeld(Part::DownArrow);
        setPosition(position_ + densityScale().of(LineStep));
    } else if (t.contains(p)) {
        // Set without a repaint, since the thumb is painted alike whether held or not. The grab
        // offset keeps it from jumping to the pointer when the drag starts.
        held_ = Part::Thumb;
        grabOffset_ = p.y - t.top;
    } else {
        setPosition(p.y < t.top ? position_ - pageLength_ : position_ + pageLength_);
    }
}

void ScrollBar::mouseMove(const MouseEvent& event) {
    if (held_ != Part::Thumb)
        return;
    const Rect t = thumb();
    const int travel = height() - 2 * arrowLength() - t.height;
    if (travel <= 0)
        return;
    const int top = event.position.y - grabOffset_ - arrowLength();
    // The inverse of the formula in thumb. Adding travel / 2 rounds to the nearest position: with
    // travel 120 and maximum 300, a top of 61 gives 153.
    setPosition((top * maxPosition() + travel / 2) / travel);
}

void ScrollBar::mouseUp(const MouseEvent& event) {
    if (event.button == MouseButton::Left)
        setHeld(Part::None);
}

void ScrollBar::mouseCaptureLost() {
    setHeld(Part::None);
}

}  // namespace pellora::ui
