/*
 * Blocks in SDL_WaitEvent with no timeout, turning its result into a bool.
 */
#include "ui/platform/EventWait.h"

#include <SDL.h>

namespace pellora::ui {

bool waitForEvent(SDL_Event& event) {
    return SDL_WaitEvent(&event) != 0;
}

}  // namespace pellora::ui
