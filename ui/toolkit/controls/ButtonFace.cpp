/*
 * Paints a button in three layers, the fill first and then two nested rings over it; `pushed`
 * changes only the rings' colours, not their places.
 */
#include "ui/toolkit/controls/ButtonFace.h"

#include "ui/gfx/Painter.h"

namespace pellora::ui {

void drawButtonFace(Painter& painter, const Rect& r, bool pushed, DensityScale scale) {
    painter.fillRect(r, colors::BtnFace);
    const int line = scale.thickness(1);
    const Rect inner{r.left + line, r.top + line, r.width - 2 * line, r.height - 2 * line};
    if (pushed) {
        painter.drawEdges(r, line, colors::BtnShadow, colors::BtnHighlight);
        painter.drawEdges(inner, line, colors::BtnDarkShadow, colors::BtnFace);
    } else {
        painter.drawEdges(r, line, colors::BtnHighlight, colors::BtnDarkShadow);
        painter.drawEdges(inner, line, colors::BtnFace, colors::BtnShadow);
    }
}

}  // namespace pellora::ui
