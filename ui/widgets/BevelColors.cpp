#include "ui/widgets/BevelPainting.h"

#include <algorithm>

namespace pellora::ui {

Color lighter(Color c) {
    return rgb(std::min(redOf(c) + 64, 255), std::min(greenOf(c) + 64, 255),
               std::min(blueOf(c) + 64, 255));
}

Color darker(Color c) {
    return rgb(std::max(redOf(c) - 64, 0), std::max(greenOf(c) - 64, 0),
               std::max(blueOf(c) - 64, 0));
}

void drawBevelRings(Painter& painter, const Rect& area, int rings, Color topLeft,
                    Color bottomRight) {
    for (int i = 0; i < rings; ++i) {
        const Rect r{area.left + i, area.top + i, area.width - 2 * i, area.height - 2 * i};
        if (r.empty())
            return;
        painter.horizontalLine(r.left, r.right(), r.top, topLeft);
        painter.verticalLine(r.left, r.top, r.bottom(), topLeft);
        painter.horizontalLine(r.left, r.right(), r.bottom() - 1, bottomRight);
        painter.verticalLine(r.right() - 1, r.top, r.bottom(), bottomRight);
    }
}

void invertDottedFrame(Painter& painter, const Rect& area) {
    if (area.empty())
        return;
    const auto dot = [&](int x, int y) {
        if ((x - area.left + y - area.top) % 2 == 0)
            painter.invertPixel(x, y);
    };
    const int lastX = area.right() - 1;
    const int lastY = area.bottom() - 1;
    // Every edge pixel once: a pixel inverted twice would vanish from the pattern.
    for (int x = area.left; x <= lastX; ++x) {
        dot(x, area.top);
        if (lastY != area.top)
            dot(x, lastY);
    }
    for (int y = area.top + 1; y < lastY; ++y) {
        dot(area.left, y);
        if (lastX != area.left)
            dot(lastX, y);
    }
}

}  // namespace pellora::ui
