#pragma once

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

inline constexpr int TargetCellWidth = 44;
inline constexpr int TargetStripHeight = 125;
inline constexpr int TargetStripWidth = 14 * TargetCellWidth;

// The colour of tape `tape`'s disc (1 … 14) on the target strip.
ui::Color targetDiscColour(int tape);

// Fourteen cells side by side, one per tape in order: a vertical metal tube with the tape's
// colour disc near its top and a dark arch below.
ui::Bitmap buildTargetStrip();

}  // namespace pellora::assets
