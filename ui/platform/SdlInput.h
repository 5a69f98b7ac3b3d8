#pragma once

#include "ui/gfx/Geometry.h"
#include "ui/toolkit/WindowEvent.h"

struct SDL_Keysym;
union SDL_Event;

namespace pellora::ui {

class Form;

// Hands `form` an SDL mouse event (press, release, motion, wheel), its point moved by -origin:
// where the form's client area stands in the SDL window. False for any other event.
bool dispatchMouseEvent(Form& form, const SDL_Event& event, Point origin);

// The form's key for an SDL key.
KeyEvent keyEventOf(const SDL_Keysym& sym);

}  // namespace pellora::ui
