#include <emscripten/emscripten.h>

#include "hosts/page/PageCanvasSize.h"
#include "ui/toolkit/DensityScaling.h"

// The page's room is its layout viewport, which the browser's pinch-zoom leaves alone (a pinch
// only magnifies what is laid out), in the screen's pixels: the page's pixels times the device
// pixel ratio, which a HiDPI screen and the browser's zoom set. A page of 96 pixels per inch at
// a ratio r is a screen of 96 × r dpi, so the game at the density that fits its 96-dpi layout
// into the room is the 96-dpi game enlarged to fill the page.
EM_JS(double, pageRoomWidth, (), {
    return document.documentElement.clientWidth * (globalThis.devicePixelRatio || 1);
});
EM_JS(double, pageRoomHeight, (), {
    return document.documentElement.clientHeight * (globalThis.devicePixelRatio || 1);
});

namespace pellora::ui {

int pageScreenDensity(Size laidOut) {
    return fittingDensity(laidOut, pageRoomWidth(), pageRoomHeight());
}

}  // namespace pellora::ui
