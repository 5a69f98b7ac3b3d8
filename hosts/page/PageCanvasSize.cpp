#include "hosts/page/PageCanvasSize.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include <cmath>

namespace pellora::ui {

bool fitCanvasToScreenPixels(SDL_Window* window) {
    // SDL's window is the canvas of this id.
    double cssWidth = 0;
    double cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::floor(cssWidth * ratio));
    const int height = static_cast<int>(std::floor(cssHeight * ratio));
    int shownWidth = 0;
    int shownHeight = 0;
    SDL_GetWindowSize(window, &shownWidth, &shownHeight);
    // A canvas not laid out (a hidden page) has no size to fit.
    if (width <= 0 || height <= 0 || (width == shownWidth && height == shownHeight))
        return false;
    SDL_SetWindowSize(window, width, height);
    return true;
}

}  // namespace pellora::ui
