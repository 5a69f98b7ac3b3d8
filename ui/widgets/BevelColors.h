#pragma once

#include "ui/toolkit/Color.h"
#include "ui/toolkit/Geometry.h"
#include "ui/toolkit/Painter.h"

namespace pellora::ui {

// Each of red, green and blue raised by 64, at most 255.
Color lighter(Color c);
// Each of red, green and blue lowered by 64, at least 0.
Color darker(Color c);

// `rings` nested one-pixel rings from the edge of `area` inward: the left column and top row in
// `topLeft`, the right column and bottom row (top-right and bottom-left corners included) in
// `bottomRight`.
void drawBevelRings(Painter& painter, const Rect& area, int rings, Color topLeft,
                    Color bottomRight);

// Inverts every other pixel along the edge of `area`, starting with its top-left corner.
// Inverting twice restores what was there, so a focus mark can come and go over any picture.
void invertDottedFrame(Painter& painter, const Rect& area);

}  // namespace pellora::ui
