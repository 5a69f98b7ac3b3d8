#pragma once

#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"

struct SDL_Surface;
struct SDL_Window;

namespace pellora::ui {

class WindowCanvas;

// What the desktop's windows and the page's canvas do alike with an SDL window surface.

// Copies the part of `source`, standing at `at` on the surface, that lies in `area`, converted
// to the surface's pixel format.
void copyToSurface(SDL_Surface& surface, const Bitmap& source, Point at, const Rect& area);

// Readies a surface that SDL has just made (at the first show, after a resize): it is written
// whole at once, so its pages are mapped in one go. Does nothing for `prepared`, the surface
// readied last; returns the surface's pixels, to be passed as `prepared` next time.
const void* prepareSurface(const SDL_Surface& surface, const void* prepared);

// Where the surface keeps its pixels as the canvas does, the canvas paints straight into it:
// the window's pixels are then held once, not twice, and showing them converts nothing.
// True when the canvas moved to other pixels, which then have everything to paint.
bool lendSurfaceTo(WindowCanvas& canvas, SDL_Surface& surface);

// The surface SDL keeps for a window, readied (prepareSurface) whenever SDL makes a new one.
class WindowSurface {
  public:
    explicit WindowSurface(SDL_Window* window) : window_(window) {}
    // The window's surface, null where SDL has none; `replaced`, where given, tells whether it
    // is another than the one readied last time.
    SDL_Surface* get(bool* replaced = nullptr);
    // Shows the window's pixels as they are, once it has a surface: asking for the surface could
    // replace it under a painting that is under way.
    void showAsItIs() const;

  private:
    SDL_Window* window_;
    const void* prepared_ = nullptr;
};

// Shows the given parts of the surface on the screen.
void showSurfaceRects(SDL_Window* window, const SDL_Surface& surface,
                      const std::vector<Rect>& rects);

}  // namespace pellora::ui
