/*
 * Asks SDL for a new window size only when the present one differs, so repeated calls cost no
 * resize.
 */
#include "hosts/page/PageCanvasSize.h"

#include <SDL.h>

namespace pellora::ui {

void sizeCanvasTo(SDL_Window* window, Size clientSize) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width != clientSize.width || height != clientSize.height)
        SDL_SetWindowSize(window, clientSize.width, clientSize.height);
}

}  // namespace pellora::ui
