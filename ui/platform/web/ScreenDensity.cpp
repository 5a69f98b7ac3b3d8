#include "ui/platform/ScreenDensity.h"

// The page's canvas is laid out in the page's own pixels, which the browser sizes for the
// screen: the layout's density.
namespace pellora::ui {

int screenDensity(SDL_Window*) {
    return 96;
}

}  // namespace pellora::ui
