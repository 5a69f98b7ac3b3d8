#pragma once

#include "ui/gfx/Geometry.h"
#include "ui/gfx/Painter.h"
#include "ui/widgets/LedImage.h"

namespace pellora::ui {

// Which digit strip draws an LED display's cells, named by the strip's nominal cell size.
enum class TVrNumStyle { ns13x24, ns11x20, ns7x13, ns12x17, ns5x7 };

// A digit strip holds thirteen equal cells side by side: the digits 0 … 9, then these three.
inline constexpr int BlankCell = 10;   // all seven segments unlit: an empty digit place
inline constexpr int NoSignCell = 11;  // the minus bar unlit
inline constexpr int MinusCell = 12;   // the minus bar lit
inline constexpr int StripCells = 13;

// The built-in digit strip of a style (NUM13x24, NUM11x20, NUM7x13, NUM12x17, NUM5x7), built
// from its segment table on first use.
// At another density, the strip with every cell scaled, made once for each scale.
const LedImage& digitStrip(TVrNumStyle style, DensityScale scale = NoScaling);
Size digitCellSize(TVrNumStyle style, DensityScale scale = NoScaling);

// The built-in picture drawn for a ":" of a clock in this style (CLOCKSEP1 … CLOCKSEP5).
const LedImage& clockSeparator(TVrNumStyle style, DensityScale scale = NoScaling);

// Draws one cell of the style's strip with its top-left at `at`.
void drawDigitCell(Painter& painter, TVrNumStyle style, int cell, Point at,
                   const TVrPalette& palette, DensityScale scale = NoScaling);

}  // namespace pellora::ui
