/*
 * Paints a filled, bevelled background and keeps aligned children inside the bevel, so a new bevel
 * width both repaints and realigns.
 */
#include "ui/toolkit/controls/Panel.h"

#include <algorithm>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

Panel::Panel(std::string name) : Control(std::move(name)) {}

void Panel::setBevelWidth(int width) {
    // Widths below 1 become 1 before the comparison, so setting 0 on a bevel of 1 changes nothing.
    if (!assignIfChanged(bevelWidth_, std::max(width, 1)))
        return;
    invalidate();
    alignChildren();
}

void Panel::setColor(Color color) {
    if (assignIfChanged(color_, color))
        invalidate();
}

Rect Panel::alignArea() const {
    // A 100-wide panel with a bevel of 2 leaves 96.
    return {bevelWidth_, bevelWidth_, width() - 2 * bevelWidth_, height() - 2 * bevelWidth_};
}

void Panel::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    painter.fillRect(all, color_);
    painter.drawEdges(all, bevelWidth_, colors::BtnHighlight, colors::BtnShadow);
}

}  // namespace pellora::ui
