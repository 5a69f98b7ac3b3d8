#include "hosts/desktop/LostWindows.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "hosts/desktop/HeldKeys.h"
#include "hosts/desktop/WindowManagerHints.h"

namespace pellora::ui {

namespace {

// Errors arrive on whichever thread talks to the X server: SDL wakes the event wait from the
// thread that posts an event, over a connection of its own.
std::mutex ownWindowsLock;
std::vector<NativeWindowId> ownWindows;
XErrorHandler previousHandler = nullptr;

bool isOwnWindow(NativeWindowId window) {
    const std::scoped_lock lock(ownWindowsLock);
    return std::find(ownWindows.begin(), ownWindows.end(), window) != ownWindows.end();
}

bool canDoWithout(unsigned char request) {
    switch (request) {
        case X_SetInputFocus:
        case X_GetProperty:
        case X_ChangeProperty:
        case X_DeleteProperty:
            return true;
        default:
            return false;
    }
}

int dropErrorsAboutOwnWindows(Display* display, XErrorEvent* error) {
    // A window of ours that X calls unknown can only be one that is gone.
    const bool aboutLostWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if ((aboutLostWindow && isOwnWindow(error->resourceid)) || canDoWithout(error->request_code))
        return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

int keepOnlyDestructions(void*, SDL_Event* event) {
    noteEventTime(*event);
    noteKeyEvent(*event);
    return event->type != SDL_SYSWMEVENT || destroyedWindowOf(*event) ? 1 : 0;
}

}  // namespace

void watchForLostWindows() {
    SDL_SetEventFilter(keepOnlyDestructions, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void dropErrorsAboutLostWindows() {
    if (previousHandler == nullptr)
        previousHandler = XSetErrorHandler(dropErrorsAboutOwnWindows);
}

void rememberOwnWindow(NativeWindowId window) {
    if (window == 0)
        return;
    const std::scoped_lock lock(ownWindowsLock);
    ownWindows.push_back(window);
}

void letGoOfLostWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = info.info.x11.display;
    unmapped.xunmap.event = info.info.x11.window;
    unmapped.xunmap.window = info.info.x11.window;
    // Should SDL not wait, the report stays queued and is dropped as one about no window of its.
    XPutBackEvent(info.info.x11.display, &unmapped);
}

NativeWindowId nativeIdOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return 0;
    return info.info.x11.window;
}

std::optional<NativeWindowId> destroyedWindowOf(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != DestroyNotify)
        return std::nullopt;
    return x.xdestroywindow.window;
}

}  // namespace pellora::ui
