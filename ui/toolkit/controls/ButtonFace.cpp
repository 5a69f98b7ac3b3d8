/*
 * Fills the whole rectangle, then draws two nested edges over it, the inner one a pixel further
 * in. The pushed state changes only the edge colours, never the geometry.
 */
#include "ui/toolkit/controls/ButtonFace.h"

#include "ui/gfx/Painter.h"

namespace pellora::ui {

void drawButtonFace(Painter& painter, const Rect& r, bool pushed) {
    painter.fillRect(r, colors::BtnFace);
    const Rect inner{r.left + 1, r.top + 1, r.width - 2, r.height - 2};
    if (pushed) {
        painter.drawEdge(r, colors::BtnShadow, colors::BtnHighlight);
        painter.drawEdge(inner, colors::BtnDarkShadow, colors::BtnFace);
    } else {
        painter.drawEdge(r, colors::BtnHighlight, colors::BtnDarkShadow);
        painter.drawEdge(inner, colors::BtnFace, colors::BtnShadow);
    }
}

}  // namespace pellora::ui
