#pragma once

#include "ui/gfx/Geometry.h"

struct SDL_Window;

namespace pellora::ui {

// The canvas has the game window's own size in its own pixels, whatever the page's size; the
// page shows it whole and centred at the largest size its room allows (index.html). The game
// is laid out at the density that makes its window fill that room at one canvas pixel for each
// of the screen's (PageDensity.cpp): sharp, and as large as the screen allows.
void sizeCanvasTo(SDL_Window* window, Size clientSize);

// The density at which a layout `laidOut` large at 96 dpi fills the page (see PageDensity.cpp).
int pageScreenDensity(Size laidOut);

}  // namespace pellora::ui
