/*
 * Turns SDL's mouse and key events into the form's own. Mouse points are shifted from the SDL
 * window to the form's client area. A key is described twice: by its place on the keyboard, from
 * the scancode, and by its meaning in the current layout, from the keycode.
 */
#include "hosts/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

namespace pellora::ui {

namespace {

// The side buttons (SDL_BUTTON_X1 and X2) have no counterpart, so their presses and releases give
// no event.
std::optional<MouseButton> buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// With the client area at (10, 25), SDL's (110, 85) becomes (100, 60). Points left of it or above
// it come out negative.
Point pointOf(int x, int y, Point origin) {
    return {x - origin.x, y - origin.y};
}

}  // namespace

std::optional<WindowEvent> mouseEventOf(const SDL_Event& event, Point origin) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (const auto button = buttonOf(event.button.button)) {
                // The desktop alternates: press, double click, press, double click…
                const bool doubleClick = event.button.clicks >= 2 && event.button.clicks % 2 == 0;
                return events::MouseDown{pointOf(event.button.x, event.button.y, origin), *button,
                                         doubleClick};
            }
            return std::nullopt;
        case SDL_MOUSEBUTTONUP:
            if (const auto button = buttonOf(event.button.button))
                return events::MouseUp{pointOf(event.button.x, event.button.y, origin), *button};
            return std::nullopt;
        case SDL_MOUSEMOTION:
            return events::MouseMove{pointOf(event.motion.x, event.motion.y, origin)};
        case SDL_MOUSEWHEEL: {
            // A wheel event's own x and y are scroll amounts, so the pointer's place is asked of
            // SDL separately.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports the opposite sign: its y of -1 becomes 1 step.
            const int steps =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            return events::MouseWheel{pointOf(x, y, origin), steps};
        }
        default:
            return std::nullopt;
    }
}

KeyEvent keyEventOf(const SDL_Keysym& sym) {
    KeyEvent key;
    key.shift = (sym.mod & KMOD_SHIFT) != 0;
    // SDL numbers the keys' places as the USB HID usage tables do, up to the keys those tables
    // have; its own numbers follow from 0x100.
    if (sym.scancode < 0x100)
        key.place = static_cast<KeyPlace>(sym.scancode);
    switch (sym.sym) {
        case SDLK_TAB:
            key.key = Key::Tab;
            break;
        case SDLK_SPACE:
            key.key = Key::Space;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key.key = Key::Enter;
            break;
        case SDLK_ESCAPE:
            key.key = Key::Escape;
            break;
        case SDLK_LEFT:
            key.key = Key::Left;
            break;
        case SDLK_RIGHT:
            key.key = Key::Right;
            break;
        case SDLK_UP:
            key.key = Key::Up;
            break;
        case SDLK_DOWN:
            key.key = Key::Down;
            break;
        default:
            // These keycodes equal their characters' codes, so a cast is enough. Letters come in
            // lower case even with Shift down: Shift+A gives 'a' with shift set. Keypad digits
            // have keycodes of their own and do not match here; they leave with only place and
            // shift filled in.
            if ((sym.sym >= SDLK_a && sym.sym <= SDLK_z) ||
                (sym.sym >= SDLK_0 && sym.sym <= SDLK_9) || sym.sym == SDLK_MINUS ||
                sym.sym == SDLK_EQUALS || sym.sym == SDLK_PLUS) {
                key.key = Key::Character;
                key.character = static_cast<char32_t>(sym.sym);
            }
            break;
    }
    return key;
}

}  // namespace pellora::ui
