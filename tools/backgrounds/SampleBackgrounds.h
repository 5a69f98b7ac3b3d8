#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::backgrounds {

inline constexpr int SampleLevels = 10;

// The sample background of `level` (1 … 10), 800 × 400: each level has its own theme.
ui::Bitmap buildSampleBackground(int level);

}  // namespace pellora::backgrounds
