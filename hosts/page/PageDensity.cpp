#include "hosts/page/PageCanvasSize.h"

#include <emscripten/html5.h>

#include <cmath>

// The page's canvas has one pixel for each of the screen's (see PageCanvasSize.h), so the screen's
// density is the browser's pixels per inch, 96, times its device pixel ratio: a HiDPI screen or
// the browser's zoom gives the layout that a desktop set to that density shows.
namespace pellora::ui {

int pageScreenDensity() {
    constexpr int PagePixelsPerInch = 96;
    const double ratio = emscripten_get_device_pixel_ratio();
    if (!(ratio > 0))
        return PagePixelsPerInch;
    return static_cast<int>(std::lround(PagePixelsPerInch * ratio));
}

}  // namespace pellora::ui
