#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

inline constexpr int WindowIconSize = 32;

// A heap of five rolls of tape on an opaque white background, 32 × 32.
ui::Bitmap buildWindowIcon();

// The same heap drawn at `size` × `size` pixels, for the desktop's icon theme: every size is
// drawn from the shapes, never scaled from another size.
ui::Bitmap buildIcon(int size);

}  // namespace pellora::assets
