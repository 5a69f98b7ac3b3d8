#pragma once

#include <vector>

#include "ui/gfx/Geometry.h"

struct SDL_Surface;
struct SDL_Window;

namespace pellora::ui {

// Shows the given parts of the canvas's surface on the canvas, each straight from the module's
// memory: the browser reads the surface's pixels where they are, rectangle by rectangle. SDL
// would copy the whole surface pixel by pixel in JavaScript for every frame, however little
// changed. The surface is SDL's for the canvas, its bytes red, green, blue and one unused, which
// the canvas takes for alpha: those of the rectangles shown are made opaque first.
// A surface of another layout, from another build of SDL, is shown SDL's way.
void paintCanvasRects(SDL_Window* window, SDL_Surface& surface, const std::vector<Rect>& rects);

}  // namespace pellora::ui
