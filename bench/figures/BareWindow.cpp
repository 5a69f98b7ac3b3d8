// The least a window of the game's size can cost: SDL's software path, one window of 802 × 535,
// one fill of its surface and one update, then nothing but waiting for events until it closes.
// The game's start-up time, memory and idle CPU are measured beside this program's.
#include <SDL.h>

#include <cstdio>

#include "BareWindowRun.h"

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    return runBareWindow("bare_window", "bare window");
}
