#include "ui/platform/LostWindows.h"

// A page's canvas cannot be destroyed by another program: there is nothing to watch for.
namespace pellora::ui {

void dropErrorsAboutLostWindows() {}
void watchForLostWindows() {}
void rememberOwnWindow(NativeWindowId) {}

NativeWindowId nativeIdOf(SDL_Window*) {
    return 0;
}

std::optional<NativeWindowId> destroyedWindowOf(const SDL_Event&) {
    return std::nullopt;
}

}  // namespace pellora::ui
