#pragma once

#include "ui/toolkit/Bitmap.h"

namespace pellora::assets {

inline constexpr int WindowIconSize = 32;

// A heap of five rolls of tape on an opaque white background, 32 × 32.
ui::Bitmap buildWindowIcon();

}  // namespace pellora::assets
