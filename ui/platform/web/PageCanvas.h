#pragma once

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

class Window;

// The page has one canvas: the first window made, the game's, owns it, and every later one, a
// message box, is drawn over it, the newest on top, and takes the page's input while it is
// there. A box is drawn in a frame of the page's own, as a window manager would frame it.

// Sets the frame drawn around `box`: `frame`, with the box's client area at `clientAt` in it.
// Call before the box is placed.
void framePageBox(Window& box, Bitmap frame, Point clientAt);

}  // namespace pellora::ui
