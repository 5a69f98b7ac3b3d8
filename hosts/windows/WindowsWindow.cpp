/*
 * Places, shows and raises an SDL window, asking Windows itself for the monitor's density.
 * Positions are kept for the outer frame until the first show, which turns them into the client
 * position that SDL expects.
 */
#include "hosts/windows/WindowsWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "ui/toolkit/boxes/MessageBoxLayout.h"

namespace pellora::ui {

namespace {

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

Borders bordersOf(SDL_Window* window) {
    Borders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0)
        return {};
    return b;
}

HWND nativeHandle(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the structure before filling it, so it must be set before the
    // call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WINDOWS)
        return nullptr;
    return info.info.win.window;
}

}  // namespace

void WindowsWindow::centreFrameOn(const Rect& area) {
    const Borders b = bordersOf(handle());
    const Size client = contents().form().clientSize();
    // With borders of 8 left, 8 right, 31 top and 8 bottom, a 400 by 300 client is centred as 416
    // by 339.
    firstPosition_ =
        centredOn(area, {client.width + b.left + b.right, client.height + b.top + b.bottom});
}

void WindowsWindow::frameAsBox(HostWindow*, FontProvider&, std::string_view, std::string_view) {}

bool WindowsWindow::show() {
    // Later shows leave the window where it is; a first position set after the first show has no
    // effect.
    if (!placed_ && firstPosition_) {
        const Borders b = bordersOf(handle());
        setClientPosition({firstPosition_->x + b.left, firstPosition_->y + b.top});
    }
    placed_ = true;
    SDL_ShowWindow(handle());
    return false;
}

void WindowsWindow::bringForward() {
    SDL_RestoreWindow(handle());
    SDL_RaiseWindow(handle());
}

void WindowsWindow::acceptFocus() {
    SDL_RaiseWindow(handle());
}

int WindowsWindow::screenDensity() const {
    constexpr int StandardDensity = 96;
    const HWND window = nativeHandle(handle());
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
    return dpi != 0 ? static_cast<int>(dpi) : StandardDensity;
}

}  // namespace pellora::ui
