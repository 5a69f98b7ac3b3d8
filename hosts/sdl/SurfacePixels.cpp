/*
 * Moves pixels between canvases and SDL surfaces. WindowSurface::get fetches the window's surface
 * and prepares its memory; lendSurfaceTo then offers it to a canvas to draw in directly if the
 * layouts match, and copyToSurface converts a bitmap into it otherwise. showSurfaceRects or
 * showAsItIs puts the result on screen.
 */
#include "hosts/sdl/SurfacePixels.h"

#include <SDL.h>

#include <cstddef>

#ifndef _WIN32
#include "hosts/posix/PrefaultPages.h"
#endif
#include "ui/toolkit/WindowCanvas.h"

namespace pellora::ui {

void copyToSurface(SDL_Surface& surface, const Bitmap& source, Point at, const Rect& area) {
    // r is in surface coordinates. With `at` at (10, 10), surface pixel (15, 12) is read from
    // source row 2, column 5.
    const Rect r = area.intersected({at.x, at.y, source.width(), source.height()})
                       .intersected({0, 0, surface.w, surface.h});
    if (r.empty())
        return;
    auto* target = static_cast<Uint8*>(surface.pixels) + r.top * surface.pitch +
                   r.left * surface.format->BytesPerPixel;
    SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_RGB888,
                      source.row(r.top - at.y) + (r.left - at.x),
                      source.width() * static_cast<int>(sizeof(Color)), surface.format->format,
                      target, surface.pitch);
}

// Faults the pages in only when the block differs from the last one prepared, and returns the
// block for the caller to pass next time.
const void* prepareSurface(const SDL_Surface& surface, [[maybe_unused]] const void* prepared) {
    // Windows has no call that maps a block's pages at once: they are mapped as they are written.
#ifndef _WIN32
    if (surface.pixels != prepared)
        hosts::prefaultPages(surface.pixels, static_cast<std::size_t>(surface.pitch) *
                                                 static_cast<std::size_t>(surface.h));
#endif
    return surface.pixels;
}

bool lendSurfaceTo(WindowCanvas& canvas, SDL_Surface& surface) {
    // The canvas is told only a pointer and a size, so the rows must have no padding: a width of
    // 100 needs a pitch of exactly 400 bytes. Any other layout passes null.
    const bool sameLayout = surface.format->format == SDL_PIXELFORMAT_RGB888 &&
                            surface.pitch == surface.w * static_cast<int>(sizeof(Color));
    return canvas.lendPixels(sameLayout ? static_cast<Color*>(surface.pixels) : nullptr,
                             {surface.w, surface.h});
}

void showSurfaceRects(SDL_Window* window, const SDL_Surface& surface,
                      const std::vector<Rect>& rects) {
    std::vector<SDL_Rect> updates;
    updates.reserve(rects.size());
    const Rect area{0, 0, surface.w, surface.h};
    for (const Rect& each : rects) {
        if (const Rect r = each.intersected(area); !r.empty())
            updates.push_back({r.left, r.top, r.width, r.height});
    }
    if (!updates.empty())
        SDL_UpdateWindowSurfaceRects(window, updates.data(), static_cast<int>(updates.size()));
}

SDL_Surface* WindowSurface::get(bool* replaced) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        return nullptr;
    // Compared before prepared_ is overwritten below; afterwards the two would always match.
    if (replaced != nullptr)
        *replaced = surface->pixels != prepared_;
    prepared_ = prepareSurface(*surface, prepared_);
    return surface;
}

void WindowSurface::showAsItIs() const {
    if (prepared_ != nullptr)
        SDL_UpdateWindowSurface(window_);
}

}  // namespace pellora::ui
