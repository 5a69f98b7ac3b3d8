#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// The window's icon, from the pixels built into the program: the window system keeps its own
// copy once it is set.
ui::Bitmap windowIcon();

}  // namespace pellora::assets
