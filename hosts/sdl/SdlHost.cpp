/*
 * Serves the parts of a host that need only SDL. pollEvent and waitEvent both fetch one raw event
 * and pass it to the derived host's translated(); polling returns nothing on an empty queue, while
 * waiting blocks in the derived waitForSdlEvent.
 */
#include "hosts/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "hosts/sdl/SdlEvents.h"

namespace pellora::ui {

Rect SdlHost::desktopBounds() const {
    return sdlDesktopBounds();
}

Rect SdlHost::firstDisplayBounds() const {
    return sdlDisplayBounds(0);
}

std::optional<hosts::HostEvent> SdlHost::pollEvent() {
    SDL_Event event;
    if (SDL_PollEvent(&event) == 0)
        return std::nullopt;
    return translated(event);
}

hosts::HostEvent SdlHost::waitEvent() {
    SDL_Event event;
    waitForSdlEvent(event);
    return translated(event);
}

std::vector<hosts::HostEvent> SdlHost::peekDuringLongWork() {
    return peekLongWorkEvents();
}

void SdlHost::capturePointer(bool captured) {
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

// The caller owns the window and must destroy it. A dialog stays fixed in size even when its style
// says resizable, and a side of 0 or less becomes 1.
SDL_Window* createSdlWindow(const std::string& caption, Size clientSize, hosts::WindowStyle style) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (style.resizable && !style.dialog)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window =
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         std::max(clientSize.width, 1), std::max(clientSize.height, 1), flags);
    if (window == nullptr)
        throw std::runtime_error(std::string("Cannot create a window: ") + SDL_GetError());
    return window;
}

}  // namespace pellora::ui
