#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

inline constexpr int BackgroundWidth = 800;
inline constexpr int BackgroundHeight = 400;
// The film over the nearest roller covers the bottom fifth.
inline constexpr int BackgroundFilmTop = BackgroundHeight * 4 / 5;

// Polished steel rollers receding upwards under cyan-green light, a blue translucent film
// over the nearest one across the bottom fifth: dark teal overall, 800 × 400.
ui::Bitmap buildDefaultBackground();

}  // namespace pellora::assets
