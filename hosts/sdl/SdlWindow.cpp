/*
 * Shows a form's canvas in an SDL window. There are two ways: takeSurface() offers the window
 * surface's pixels to the canvas, and when the canvas draws straight into them present() only has
 * to update the window; otherwise present() copies the changed rectangles over first. The surface
 * is asked for anew each time, since SDL replaces it when the window's size changes.
 */
#include "hosts/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "hosts/sdl/SdlHost.h"

namespace pellora::ui {

namespace {

Rect rectOf(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

// The members are set in their declared order: the id and the surface both need window_. If
// createSdlWindow throws, there is no window to destroy.
SdlWindow::SdlWindow(hosts::WindowContents& contents, const std::string& caption, Size clientSize,
                     hosts::WindowStyle style)
    : contents_(&contents),
      window_(createSdlWindow(caption, clientSize, style)),
      id_(SDL_GetWindowID(window_)),
      surface_(window_) {}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
}

void SdlWindow::setIcon(const Bitmap& icon) {
    if (icon.empty())
        return;
    // SDL copies the pixels, so the surface may borrow ours for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(icon.data()), icon.width(), icon.height(), 32,
        icon.width() * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr)
        return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::setClientPosition(Point topLeft) {
    SDL_SetWindowPosition(window_, topLeft.x, topLeft.y);
}

Rect SdlWindow::displayBounds() const {
    int index = SDL_GetWindowDisplayIndex(window_);
    // SDL gives a negative index when it cannot tell the window's display; the first display
    // stands in.
    if (index < 0)
        index = 0;
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetDisplayBounds(index, &r);
    return rectOf(r);
}

std::optional<Rect> SdlWindow::workArea() const {
    const int index = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(index, &r) != 0)
        return displayBounds();
    return rectOf(r);
}

void SdlWindow::setClientSize(Size size) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width != size.width || height != size.height)
        SDL_SetWindowSize(window_, std::max(size.width, 1), std::max(size.height, 1));
}

bool SdlWindow::takeSurface() {
    SDL_Surface* surface = surface_.get();
    return surface != nullptr && lendSurfaceTo(contents_->form().canvas(), *surface);
}

void SdlWindow::present(const std::vector<Rect>& rects) {
    SDL_Surface* surface = surface_.get();
    if (surface == nullptr)
        return;
    const WindowCanvas& canvas = contents_->form().canvas();
    // SDL may have made a new surface since the loan, so the canvas is asked about this very
    // block.
    if (canvas.usesLentPixels(surface->pixels)) {
        showSurfaceRects(window_, *surface, rects);
        return;
    }
    // Canvas and surface can differ in size: with an 800x600 surface and a 640x480 canvas, only
    // 640x480 is copied and shown.
    const Rect area = Rect{0, 0, surface->w, surface->h}.intersected(canvas.pixels().rect());
    std::vector<Rect> converted;
    converted.reserve(rects.size());
    for (const Rect& each : rects) {
        const Rect r = each.intersected(area);
        if (r.empty())
            continue;
        copyToSurface(*surface, canvas.pixels(), {0, 0}, r);
        converted.push_back(r);
    }
    showSurfaceRects(window_, *surface, converted);
}

void SdlWindow::showAsItIs() {
    if (contents_->shown())
        surface_.showAsItIs();
}

}  // namespace pellora::ui
