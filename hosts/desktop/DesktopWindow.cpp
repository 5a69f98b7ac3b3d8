#include "hosts/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "hosts/desktop/ScreenDensity.h"
#include "hosts/desktop/WindowManagerHints.h"
#include "hosts/sdl/SdlHost.h"
#include "ui/toolkit/boxes/MessageBoxLayout.h"

namespace pellora::ui {

namespace {

Rect rectOf(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Where the frame's top-left corner goes for the frame to stand centred on `area`.
Point frameCentredOn(const Rect& area, Size client, const FrameExtents& frame) {
    return centredOn(
        area, {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom});
}

}  // namespace

DesktopWindow::DesktopWindow(std::vector<DesktopWindow*>& all, hosts::WindowContents& contents,
                             const std::string& caption, Size clientSize, hosts::WindowStyle style)
    : all_(&all),
      contents_(&contents),
      window_(createSdlWindow(caption, clientSize, style)),
      id_(SDL_GetWindowID(window_)),
      nativeId_(nativeIdOf(window_)),
      surface_(window_) {
    rememberOwnWindow(nativeId_);
    if (style.dialog)
        markAsModalDialog(window_);
    all_->push_back(this);
}

DesktopWindow::~DesktopWindow() {
    std::erase(*all_, this);
    if (lost_)
        letGoOfLostWindow(window_);
    SDL_DestroyWindow(window_);
}

void DesktopWindow::setIcon(const Bitmap& icon) {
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

void DesktopWindow::setClientPosition(Point topLeft) {
    SDL_SetWindowPosition(window_, topLeft.x, topLeft.y);
}

Rect DesktopWindow::displayBounds() const {
    int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0)
        index = 0;
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetDisplayBounds(index, &r);
    return rectOf(r);
}

std::optional<Rect> DesktopWindow::workArea() const {
    const int index = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(index, &r) != 0)
        return displayBounds();
    return rectOf(r);
}

void DesktopWindow::setClientSize(Size size) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width != size.width || height != size.height)
        SDL_SetWindowSize(window_, std::max(size.width, 1), std::max(size.height, 1));
}

void DesktopWindow::centreFrameOn(const Rect& area) {
    const auto frame = frameExtents(window_);
    setFirstPosition(
        frameCentredOn(area, contents_->form().clientSize(), frame.value_or(FrameExtents{})));
    pendingFrameCentre_ = area;
}

void DesktopWindow::frameAsBox(HostWindow* owner, FontProvider&, std::string_view,
                               std::string_view) {
    if (owner != nullptr)
        SDL_SetWindowModalFor(window_, static_cast<DesktopWindow*>(owner)->handle());
}

bool DesktopWindow::show() {
    if (!placed_ && firstPosition_)
        setClientPosition(*firstPosition_);
    announceUserTime(window_);
    // Where no window manager runs, SDL gives the window the focus once it is mapped.
    SDL_ShowWindow(window_);
    if (!placed_)
        placeMappedFrame();
    placed_ = true;
    // The window manager reports the exposure.
    return false;
}

void DesktopWindow::placeMappedFrame() {
    const std::optional<Rect> centre = std::exchange(pendingFrameCentre_, std::nullopt);
    if (centre) {
        if (const auto frame = frameExtents(window_)) {
            moveFrameTo(window_, frameCentredOn(*centre, contents_->form().clientSize(), *frame));
            return;
        }
    }
    if (!firstPosition_)
        return;
    // Where a window manager draws a frame, the position given is the frame's; the frame's
    // size is known only once the window is mapped.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
        (top != 0 || left != 0))
        setClientPosition({firstPosition_->x + left, firstPosition_->y + top});
}

void DesktopWindow::bringForward() {
    if (windowManagerRuns(window_)) {
        // Mapping a minimised window asks the window manager to restore it; the focus is then
        // the window manager's to give.
        mapRaised(window_);
        askToActivate(window_);
        return;
    }
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

void DesktopWindow::acceptFocus() {
    SDL_SetWindowInputFocus(window_);
}

bool DesktopWindow::takeSurface() {
    SDL_Surface* surface = surface_.get();
    return surface != nullptr && lendSurfaceTo(contents_->form().canvas(), *surface);
}

void DesktopWindow::present(const std::vector<Rect>& rects) {
    SDL_Surface* surface = surface_.get();
    if (surface == nullptr)
        return;
    const WindowCanvas& canvas = contents_->form().canvas();
    if (canvas.usesLentPixels(surface->pixels)) {
        showSurfaceRects(window_, *surface, rects);
        return;
    }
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

void DesktopWindow::showAsItIs() {
    if (contents_->shown())
        surface_.showAsItIs();
}

int DesktopWindow::screenDensity() const {
    return ui::screenDensity(window_);
}

}  // namespace pellora::ui
