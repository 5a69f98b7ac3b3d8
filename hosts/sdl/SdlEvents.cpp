/*
 * Translates SDL's events into host events and starts SDL's video. hostEventOf picks the kind and
 * payload by the SDL type, then adds the window's id, which is 0 for events of no window;
 * peekLongWorkEvents runs queued events through the same translation without taking them. For
 * video the order matters: setSdlVideoHints comes before openSdlVideo, and preferSoftwareSurfaces
 * after it but before the first window surface, since it asks for the running driver's name.
 */
#include "hosts/sdl/SdlEvents.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "hosts/sdl/SdlInput.h"

namespace pellora::ui {

namespace {

using hosts::HostEvent;
using Kind = HostEvent::Kind;

HostEvent formEvent(WindowEvent event) {
    return {.kind = Kind::Form, .form = event};
}

HostEvent windowEventOf(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            return {.kind = Kind::Exposed};
        // SDL sends SIZE_CHANGED for every change of size, the program's own included. RESIZED
        // follows it for changes from outside and falls to the default, so one change gives one
        // Resize.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return formEvent(events::Resize{{window.data1, window.data2}});
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return formEvent(events::FocusOut{});
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return formEvent(events::FocusIn{});
        case SDL_WINDOWEVENT_TAKE_FOCUS:
            return {.kind = Kind::TakeFocus};
        case SDL_WINDOWEVENT_LEAVE:
            return formEvent(events::PointerLeft{});
        case SDL_WINDOWEVENT_CLOSE:
            return {.kind = Kind::CloseRequest};
        default:
            return {};
    }
}

HostEvent untargetedEventOf(const SDL_Event& event, Point origin) {
    switch (event.type) {
        case SDL_QUIT:
            return {.kind = Kind::Quit};
        case SDL_WINDOWEVENT:
            return windowEventOf(event.window);
        case SDL_KEYDOWN: {
            HostEvent key = formEvent(events::KeyDown{keyEventOf(event.key.keysym)});
            // The form's key names only some keys, so the raw SDL keycode travels along for the
            // rest.
            key.hostKey = event.key.keysym.sym;
            key.repeat = event.key.repeat != 0;
            return key;
        }
        case SDL_KEYUP:
            return formEvent(events::KeyUp{keyEventOf(event.key.keysym)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            if (const auto mouse = mouseEventOf(event, origin))
                return formEvent(*mouse);
            return {};
        default:
            return {.kind = Kind::Posted, .posted = event.type};
    }
}

// The video drivers that draw a window's surface without GL.
bool drawsSurfacesInSoftware(const char* driver) {
    // SDL gives null while no video driver runs, and a std::string cannot be made from null.
    const std::string name = driver != nullptr ? driver : "";
    return name == "x11" || name == "windows" || name == "emscripten" || name == "offscreen" ||
           name == "dummy";
}

bool showsNothing(const char* driver) {
    const std::string name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy";
}

bool videoDriverNamed() {
    // SDL_GetHint also reads the environment, so SDL_VIDEODRIVER=dummy counts as asking by name.
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named != nullptr && *named != '\0';
}

}  // namespace

std::uint32_t windowIdOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEWHEEL:
            return event.wheel.windowID;
        default:
            return 0;
    }
}

HostEvent hostEventOf(const SDL_Event& event, Point origin) {
    HostEvent translated = untargetedEventOf(event, origin);
    translated.window = windowIdOf(event);
    return translated;
}

std::vector<HostEvent> peekLongWorkEvents() {
    SDL_PumpEvents();
    SDL_Event pending[64];
    // Only the first 64 events of the type range are seen. The range also holds types such as
    // SDL_APP_LOWMEMORY, which come out as Posted and are dropped below. On failure count is -1
    // and the list stays empty.
    const int count = SDL_PeepEvents(pending, 64, SDL_PEEKEVENT, SDL_QUIT, SDL_WINDOWEVENT);
    std::vector<HostEvent> events;
    for (int i = 0; i < count; ++i) {
        const HostEvent event = hostEventOf(pending[i]);
        if (event.kind == Kind::Quit || event.kind == Kind::Exposed ||
            event.kind == Kind::CloseRequest)
            events.push_back(event);
    }
    return events;
}

void setSdlVideoHints() {
    // Otherwise SDL adds an SDL_QUIT of its own when the last window is asked to close.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

void preferSoftwareSurfaces() {
    if (drawsSurfacesInSoftware(SDL_GetCurrentVideoDriver()))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void openSdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    // With no display at all SDL falls back to a driver that shows nothing; a player would face
    // an invisible window that never ends. Such a driver is taken only when asked for by name.
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !videoDriverNamed()) {
        // SDL counts the starts, so the one made above is given back before throwing.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the display: no display is available");
    }
}

Rect sdlDisplayBounds(int index) {
    // Zeroed because SDL leaves it untouched for an index it does not know.
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetDisplayBounds(index, &r);
    return {r.x, r.y, r.w, r.h};
}

Rect sdlDesktopBounds() {
    Rect all;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r;
        // A display that gives no bounds is passed over. Two of 1920x1080 side by side give
        // 3840x1080.
        if (SDL_GetDisplayBounds(i, &r) == 0)
            all = all.united({r.x, r.y, r.w, r.h});
    }
    return all;
}

}  // namespace pellora::ui
