#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

enum class Arrow { Left, Right, Up, Down };

inline constexpr int ArrowPictureSize = 40;

// A 40 × 40 bevelled periwinkle tile with a blue triangle pointing the arrow's way. Its
// bottom-left colour occurs only in its bottom row, which the button never shows, so nothing
// of it is transparent; it holds no pure-black pixel.
ui::Bitmap buildArrowPicture(Arrow arrow);

}  // namespace pellora::assets
