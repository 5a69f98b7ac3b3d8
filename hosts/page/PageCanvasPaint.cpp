#include "hosts/page/PageCanvasPaint.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>

#include "hosts/sdl/SurfacePixels.h"

// The canvas's 2D context (which SDL made the canvas's, if it painted first) takes the surface's
// bytes as an image of its own size, without copying them, and puts the part that each
// rectangle covers; RECTS holds left, top, width and height for each. The view is made anew each
// time: memory that grows leaves the old one empty.
EM_JS(void, putCanvasRects,
      (const void* pixels, int width, int height, const int* rects, int count), {
    const canvas = Module.canvas;
    const context = canvas.getContext("2d");
    const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                width, height);
    for (let i = 0; i < count; ++i) {
        const r = (rects >> 2) + 4 * i;
        context.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
});

namespace pellora::ui {

namespace {

constexpr int Opaque = 0xFF;

void makeOpaque(SDL_Surface& surface, const Rect& r) {
    for (int y = r.top; y < r.bottom(); ++y) {
        auto* row = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = r.left; x < r.right(); ++x)
            row[4 * x + 3] = Opaque;
    }
}

}  // namespace

void paintCanvasRects(SDL_Window* window, SDL_Surface& surface, const std::vector<Rect>& rects) {
    if (surface.format->format != SDL_PIXELFORMAT_XBGR8888 || surface.pitch != 4 * surface.w) {
        showSurfaceRects(window, surface, rects);
        return;
    }
    std::vector<int> shown;
    shown.reserve(4 * rects.size());
    const Rect area{0, 0, surface.w, surface.h};
    for (const Rect& each : rects) {
        const Rect r = each.intersected(area);
        if (r.empty())
            continue;
        makeOpaque(surface, r);
        shown.insert(shown.end(), {r.left, r.top, r.width, r.height});
    }
    if (!shown.empty())
        putCanvasRects(surface.pixels, surface.w, surface.h, shown.data(),
                       static_cast<int>(shown.size() / 4));
}

}  // namespace pellora::ui
