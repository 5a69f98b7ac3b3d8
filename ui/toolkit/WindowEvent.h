#pragma once

#include <variant>

#include "ui/gfx/Geometry.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

// Input and window changes as the window system reports them, in window coordinates. The SDL
// window turns its events into these, and tests make them directly: both go through
// Form::dispatch.
namespace events {
struct MouseDown {
    Point position;
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;
};
struct MouseUp {
    Point position;
    MouseButton button = MouseButton::Left;
};
struct MouseMove {
    Point position;
};
struct MouseWheel {
    Point position;
    int steps = 0;  // positive away from the user (scroll up)
};
struct PointerLeft {};  // the pointer left the window
struct KeyDown {
    KeyEvent key;
    bool repeat = false;  // the key's auto-repeat while it is held
};
struct KeyUp {
    KeyEvent key;
};
struct FocusIn {};
struct FocusOut {};
struct Resize {
    Size clientSize;
};
}  // namespace events

using WindowEvent = std::variant<events::MouseDown, events::MouseUp, events::MouseMove,
                                 events::MouseWheel, events::PointerLeft, events::KeyDown,
                                 events::KeyUp, events::FocusIn, events::FocusOut, events::Resize>;

}  // namespace pellora::ui
