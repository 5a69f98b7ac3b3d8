#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace pellora::ui {

// Another program may destroy one of our windows under our feet (`xdotool windowclose`, a
// window manager that crashed). The X server then answers every later request about that
// window with an error, and Xlib's default answer to any error is to end the process, in the
// middle of whatever handler runs: a win being announced would never be saved. Here such errors
// are dropped, and the window's destruction reaches the event loop as an SDL_SYSWMEVENT, which
// the loop treats like a close request.

// X's name for a window; 0 where there is none (no X display).
using NativeWindowId = unsigned long;

// Drops every X error about a window of ours that no longer exists (SDL's late wakeups of a
// window that just closed, drawing to a window another program destroyed), and every error of a
// request the game can do without: the focus, which the server refuses for a window that a
// window manager has not made viewable yet, and the properties through which our windows and
// the window manager talk, whose windows may be gone by the time the request arrives. Every
// other error goes on to the handler in place before. Call before the display is opened, so that
// SDL keeps this handler as the one it hands errors on to.
void dropErrorsAboutLostWindows();

// Has SDL report the destruction of a window as an SDL_SYSWMEVENT, and only that of the window
// system's own events, which would otherwise wake the event loop for nothing. On the way, their
// times and the keys held are noted (see WindowManagerHints and HeldKeys). Call once SDL's video
// runs.
void watchForLostWindows();

// Destroying a window has SDL hide it first and wait for the server to report it unmapped: a
// report that never comes for a window that is already gone. This hands SDL that report, so
// that the window can be destroyed. Call just before destroying a window known to be gone.
void letGoOfLostWindow(SDL_Window* window);

// Remembers a window as ours for good: errors about it may still arrive after it is gone.
void rememberOwnWindow(NativeWindowId window);
NativeWindowId nativeIdOf(SDL_Window* window);

// The window that `event` reports destroyed, if it is such a report.
std::optional<NativeWindowId> destroyedWindowOf(const SDL_Event& event);

}  // namespace pellora::ui
