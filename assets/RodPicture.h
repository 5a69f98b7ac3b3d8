#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// The 640 × 50 metal rod seen from the side: each row one grey level, the same in every column.
ui::Bitmap buildRodPicture();

}  // namespace pellora::assets
