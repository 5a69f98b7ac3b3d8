#pragma once

#include <optional>

#include "ui/gfx/Geometry.h"
#include "ui/toolkit/WindowEvent.h"

struct SDL_Keysym;
union SDL_Event;

namespace pellora::ui {

// The form's event for an SDL mouse event (press, release, motion, wheel), its point moved by
// -origin: where the form's client area stands in the SDL window. Nothing for any other event.
std::optional<WindowEvent> mouseEventOf(const SDL_Event& event, Point origin);

// The form's key for an SDL key.
KeyEvent keyEventOf(const SDL_Keysym& sym);

}  // namespace pellora::ui
