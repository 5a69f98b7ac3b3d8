// The least a page showing a canvas of the game's size can cost: the same SDL2 build and the
// same software path as the game's page, one fill of the window's surface and one update, then
// nothing: the page stays idle. The page's load to first frame is measured beside the game's.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("floor page", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 802, 535, SDL_WINDOW_SHOWN);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr) {
        std::fprintf(stderr, "floor page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 28, 153, 255));
    SDL_UpdateWindowSurface(window);
    // The moment the page's driver waits for, named as the game's page names it.
    EM_ASM(globalThis.firstFrameAt = performance.now(););
    // The window stays: returning keeps the runtime alive (EXIT_RUNTIME is off).
    return 0;
}
