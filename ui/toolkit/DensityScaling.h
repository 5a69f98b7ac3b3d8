#pragma once

#include "ui/gfx/Geometry.h"

namespace pellora::ui {

class Form;
class FontProvider;

// value × numerator ÷ denominator rounded to the nearest integer, halves away from zero.
int scaleRounded(int value, int numerator, int denominator);

// Fits a layout made for 96 pixels per inch to a screen of `screenDpi`. The window's font
// height is scaled by the density; when a line of that font is then taller or shorter than a
// line of the same font at 96 dpi, every control below the form has its left and top edges,
// its right and bottom edges and its own font's height scaled by screenDpi ÷ 96, and the
// alignment runs again. Everything the controls draw themselves, their lines, bevels and
// pictures, is scaled by the same ratio, and so is the form's client size: the game at any
// density is the game at 96 dpi, enlarged.
void scaleForDensity(Form& form, FontProvider& fonts, int screenDpi);

// The client size a window opens with that shows a layout `laidOut` large at 96 dpi and `scaled`
// large at the screen's density: the scaled size, cut to what `room` leaves for it, but never
// smaller than at 96 dpi, where the window's size is the layout's whatever the screen.
Size openingClientSize(Size scaled, Size laidOut, Size room);

// The highest density, in whole dots per inch, at which a layout `laidOut` large at 96 dpi is
// whole within `roomWidth` × `roomHeight` screen pixels (fractions of a pixel count: a page's
// size times its pixel ratio), but never below 48 dpi, where text stops being legible: a room
// smaller still shows the game shrunk by other means. The game's size at that density rounds
// each length to the nearest pixel, so it may stand half a pixel beyond a fractional room.
int fittingDensity(Size laidOut, double roomWidth, double roomHeight);

}  // namespace pellora::ui
