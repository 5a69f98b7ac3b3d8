#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// The window's icon, made at its first use and kept for the whole run; the reference stays
// valid until the program ends.
const ui::Bitmap& windowIcon();

}  // namespace pellora::assets
