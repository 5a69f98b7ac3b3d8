#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

inline constexpr int TapeCount = 14;
inline constexpr int TapePictureWidth = 44;
inline constexpr int TapePictureHeight = 102;
// Rows of a tape picture through which the rod passes.
inline constexpr int TapeRodFirstRow = 26;
inline constexpr int TapeRodLastRow = 75;

// The picture of tape `tape` (1 … 14, black first, white last): a roll hanging on the rod,
// its tread on the left, its end face on the right and the rod seen through its core. Every
// pixel outside the roll and the rod has the tape's key colour, which is also the colour of
// its bottom-left pixel.
ui::Bitmap buildTapePicture(int tape);

// The transparent colour of tape `tape`'s picture.
ui::Color tapeKeyColour(int tape);

}  // namespace pellora::assets
