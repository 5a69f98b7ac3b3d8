#pragma once

#include <optional>

#include "ui/gfx/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace pellora::ui {

// What our windows tell the window manager beyond what SDL says for them, in the words of the
// freedesktop.org window manager hints. Every call does nothing where the window is no X window
// (the headless drivers) and asks nothing a window manager that is not there could answer.

// True when a window manager runs the window's screen (its check window is there).
bool windowManagerRuns(SDL_Window* window);

// Makes a hidden window a modal dialog: the window manager keeps it with the window it is
// transient for, above it, minimised and restored with it, and offered to be moved and closed
// alone.
void markAsModalDialog(SDL_Window* window);

// The widths of the frame that the window manager will draw around a window.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
// The frame the window manager gives the window, or will give it once mapped: asked of the
// window manager, which answers at once; nothing where none answers in time (some tell only
// once the window is mapped).
std::optional<FrameExtents> frameExtents(SDL_Window* window);
// Moves a mapped window so that its frame's top-left corner stands at `topLeft`.
void moveFrameTo(SDL_Window* window, Point topLeft);

// Tells the window manager, before a window is first mapped, when the player last did something
// in the game, so that it can tell whether the new window should take the focus.
void announceUserTime(SDL_Window* window);
// Asks the window manager to activate the window (raising it, restoring it if minimised), as an
// application asks, with the time of the player's last action.
void askToActivate(SDL_Window* window);
// Maps a window that may be minimised, which the window manager takes as a request to restore
// it.
void mapRaised(SDL_Window* window);

// Notes the server time of an X event that reached SDL as an SDL_SYSWMEVENT.
void noteEventTime(const SDL_Event& event);

}  // namespace pellora::ui
