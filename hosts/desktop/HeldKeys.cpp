#include "hosts/desktop/HeldKeys.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/keysym.h>

#include <map>
#include <optional>

namespace pellora::ui {

namespace {

// One key's presses: a new hold begins with each press after a release; a hold answers one
// press. Events are pumped and handled on the event loop's thread alone.
struct Hold {
    bool down = false;
    unsigned number = 0;
    unsigned answered = 0;
};
std::map<KeySym, Hold> holds;

// X's symbol for the keys that close windows and boxes. (SDL names printable keys by their
// character, as X does for the ASCII ones.)
std::optional<KeySym> keySymOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
            return XK_Return;
        case SDLK_KP_ENTER:
            return XK_KP_Enter;
        case SDLK_ESCAPE:
            return XK_Escape;
        case SDLK_F4:
            return XK_F4;
        default:
            if (key >= 0x20 && key <= 0x7e)
                return static_cast<KeySym>(key);
            return std::nullopt;
    }
}

}  // namespace

void noteKeyEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    XEvent x = event.syswm.msg->msg.x11.event;
    if (x.type != KeyPress && x.type != KeyRelease)
        return;
    Hold& hold = holds[XLookupKeysym(&x.xkey, 0)];
    if (x.type == KeyRelease) {
        hold.down = false;
    } else if (!hold.down) {
        // SDL asks the server to report auto-repeats as presses alone, without releases between.
        hold.down = true;
        ++hold.number;
    }
}

bool firstPressOfHold(std::int32_t key) {
    const auto symbol = keySymOf(key);
    const auto found = symbol ? holds.find(*symbol) : holds.end();
    if (found == holds.end())
        return true;
    Hold& hold = found->second;
    if (hold.answered == hold.number)
        return false;
    hold.answered = hold.number;
    return true;
}

}  // namespace pellora::ui
