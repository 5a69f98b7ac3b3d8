#pragma once

#include <cstdint>
#include <vector>

#include "hosts/Host.h"
#include "ui/gfx/Geometry.h"

union SDL_Event;

namespace pellora::ui {

// What the hosts on SDL do alike with SDL's events.

// The window an input or window event is addressed to; 0 for events of no window.
std::uint32_t windowIdOf(const SDL_Event& event);

// The host event for an SDL event, addressed to the window SDL names, its points moved by
// -origin (where the form's client area stands in the SDL window). A type SDL has no meaning
// for here is taken as posted by another thread.
hosts::HostEvent hostEventOf(const SDL_Event& event, Point origin = {});

// The close requests, exposures and requests to quit that SDL has for the program, left queued.
std::vector<hosts::HostEvent> peekLongWorkEvents();

// What both hosts want of SDL's video before it starts: the program's own say over when it ends.
// Set on the program's thread.
void setSdlVideoHints();
// Once the video has started, on the program's thread: the software path, which keeps every
// pixel exact and spares loading a GL driver, wherever the driver draws a window's surface itself.
// SDL reads the hint when it makes the first window's surface, so the driver is known by then.
// SDL 2.26's Wayland driver has no surface of its own: kept off GL, its windows get none and never
// show.
void preferSoftwareSurfaces();
// Starts SDL's video; throws std::runtime_error when there is no display (a driver that shows
// nothing is taken only when asked for by name). Runs on whichever thread opens the display:
// SDL keeps its error text for the thread that had the error.
void openSdlVideo();

// The bounds of display `index`, empty where SDL knows none.
Rect sdlDisplayBounds(int index);
// The rectangle that holds every display, in screen coordinates.
Rect sdlDesktopBounds();

}  // namespace pellora::ui
