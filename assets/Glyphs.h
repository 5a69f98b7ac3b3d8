#pragma once

#include "assets/ArrowPictures.h"
#include "assets/LevelPictures.h"
#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// The built-in pictures that are kept as plain pixels, each made at its first use and kept
// for the whole run. The returned references stay valid until the program ends.

// Tape `tape`'s picture, 1 … 14; its key colour is its bottom-left pixel.
const ui::Bitmap& tapeGlyph(int tape);
const ui::Bitmap& arrowGlyph(Arrow arrow);
const ui::Bitmap& levelGlyph(LevelStep step);
const ui::Bitmap& windowIcon();

}  // namespace pellora::assets
