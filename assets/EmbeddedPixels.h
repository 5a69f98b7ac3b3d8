#pragma once

#include <cstdint>
#include <span>

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// The window icon's pixels, 0x00RRGGBB row by row, drawn when the program is built.
std::span<const std::uint32_t> windowIconPixels();

// The window icon made from those pixels, when it is set: the window system keeps its own copy.
ui::Bitmap windowIcon();

}  // namespace pellora::assets
