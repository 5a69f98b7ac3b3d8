#include "ui/platform/ScreenDensity.h"

#include <SDL.h>

#include <cmath>

namespace pellora::ui {

namespace {
constexpr int StandardDensity = 96;
}

int screenDensity() {
    // The horizontal density is what fonts are scaled by; a value far off the usual range
    // means the display reported a nonsense physical size.
    float horizontal = 0;
    if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) != 0)
        return StandardDensity;
    const int dpi = static_cast<int>(std::lround(horizontal));
    return dpi >= 48 && dpi <= 480 ? dpi : StandardDensity;
}

}  // namespace pellora::ui
