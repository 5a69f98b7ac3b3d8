#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

enum class LevelStep { Down, Up };

inline constexpr int LevelPictureSize = 16;
// The transparent background of both level pictures.
inline constexpr ui::Color LevelPictureKey = ui::colors::Silver;

// A 16 × 16 arrowhead in the sixteen-colour palette on a silver background: a red line across
// row 7 with a grey wedge above and a black one below, pointing left for Down and right for Up.
ui::Bitmap buildLevelPicture(LevelStep step);

}  // namespace pellora::assets
