#pragma once

#include "ui/gfx/DensityScale.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

class Painter;

// Width of the push-button frame on every side.
inline constexpr int ButtonFrameWidth = 2;

// The desktop's push button: face colour filled in, framed by two rings, raised or pushed in.
void drawButtonFace(Painter& painter, const Rect& r, bool pushed, DensityScale scale = NoScaling);

}  // namespace pellora::ui
