#pragma once

#include "ui/gfx/Color.h"

namespace pellora::ui {

// The bevel colours of a face colour: each of red, green and blue raised by 64 (at most 255)
// for the lit side, lowered by 64 (at least 0) for the shaded side.
Color lighter(Color c);
Color darker(Color c);

}  // namespace pellora::ui
