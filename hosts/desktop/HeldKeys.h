#pragma once

#include <cstdint>

union SDL_Event;

namespace pellora::ui {

// Which keys the player holds down, as the X server reports their presses and releases. SDL
// marks a key's auto-repeats as repeats only while the window that got its first press keeps
// the focus: when a box closes under a held key, SDL forgets the key, and its next repeats reach
// the window below as fresh presses.

// Notes a key press or release that reached SDL as an SDL_SYSWMEVENT.
void noteKeyEvent(const SDL_Event& event);

// False for the repeats of a held key once its first press was answered: true once per hold,
// and for keys the X server reported nothing of (where SDL's own repeat mark is all there is).
// Keys by their SDL_Keycode.
bool firstPressOfHold(std::int32_t key);

}  // namespace pellora::ui
