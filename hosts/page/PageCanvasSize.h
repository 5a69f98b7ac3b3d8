#pragma once

struct SDL_Window;

namespace pellora::ui {

// SDL sizes the canvas's own pixels by the canvas's size on the page, in the page's pixels,
// which the browser stretches over more of the screen's pixels on a HiDPI screen or when zoomed,
// and blurs. Sizing the window in the screen's pixels instead keeps one canvas pixel for each of
// the screen's, and SDL then reports the pointer in them too. Where the ratio is 1 nothing
// changes. Returns true when the window was resized: its new size follows as a size event.
bool fitCanvasToScreenPixels(SDL_Window* window);

// The density the canvas is laid out at (see PageDensity.cpp).
int pageScreenDensity();

}  // namespace pellora::ui
