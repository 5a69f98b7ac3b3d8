/*
 * Paints a filled, bevelled container and gives aligned children the area within the bevel.
 * Whatever changes the bevel's thickness has to realign them, since alignArea is computed from it.
 */
#include "ui/toolkit/controls/Panel.h"

#include <algorithm>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

Panel::Panel(std::string name) : Control(std::move(name)) {}

void Panel::setBevelWidth(int width) {
    // Compared after the clamping, so 0 given to a bevel of 1 changes nothing.
    if (!assignIfChanged(bevelWidth_, std::max(width, 1)))
        return;
    invalidate();
    alignChildren();
}

void Panel::setColor(Color color) {
    if (assignIfChanged(color_, color))
        invalidate();
}

int Panel::bevelThickness() const {
    return densityScale().thickness(bevelWidth_);
}

Rect Panel::alignArea() const {
    const int bevel = bevelThickness();
    // A 100 × 40 panel with a bevel of 2 leaves {2, 2, 96, 36}.
    return {bevel, bevel, width() - 2 * bevel, height() - 2 * bevel};
}

void Panel::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    painter.fillRect(all, color_);
    painter.drawEdges(all, bevelThickness(), colors::BtnHighlight, colors::BtnShadow);
}

void Panel::densityScaleChanged() {
    alignChildren();
}

}  // namespace pellora::ui
