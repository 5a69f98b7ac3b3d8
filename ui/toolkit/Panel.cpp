/*
 * Paints a plain face with an optional bevel and keeps the children's layout in step with it. A
 * new colour only repaints, while a change of bevel style or width also realigns the children,
 * because alignArea() depends on both.
 */
#include "ui/toolkit/Panel.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/Painter.h"

namespace pellora::ui {

Panel::Panel(std::string name) : Control(std::move(name)) {}

void Panel::setBevelOuter(Bevel bevel) {
    if (bevel == bevelOuter_)
        return;
    bevelOuter_ = bevel;
    invalidate();
    alignChildren();
}

void Panel::setBevelWidth(int width) {
    // Clamped before the comparison, so setting 0 on a panel of width 1 changes nothing.
    width = std::max(width, 1);
    if (width == bevelWidth_)
        return;
    bevelWidth_ = width;
    invalidate();
    alignChildren();
}

void Panel::setColor(Color color) {
    if (color == color_)
        return;
    color_ = color;
    invalidate();
}

int Panel::borderInset() const {
    return bevelOuter_ == Bevel::None ? 0 : bevelWidth_;
}

Rect Panel::alignArea() const {
    const int inset = borderInset();
    // A panel 100 wide with a raised bevel of 2 leaves 96 pixels, starting at 2.
    return {inset, inset, width() - 2 * inset, height() - 2 * inset};
}

void Panel::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    painter.fillRect(all, color_);
    if (bevelOuter_ == Bevel::None)
        return;
    const bool raised = bevelOuter_ == Bevel::Raised;
    painter.drawEdges(all, bevelWidth_, raised ? colors::BtnHighlight : colors::BtnShadow,
                      raised ? colors::BtnShadow : colors::BtnHighlight);
}

}  // namespace pellora::ui
