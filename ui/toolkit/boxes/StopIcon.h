#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::ui {

// The error sign of message boxes, 32 × 32: a red disc with a dark rim and a white cross,
// antialiased against `background`.
Bitmap stopIcon(Color background);

}  // namespace pellora::ui
