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

// Where the frame's top-left corner goes for the frame to stand centred on `area`.
Point frameCentredOn(const Rect& area, Size client, const FrameExtents& frame) {
    return centredOn(
        area, {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom});
}

}  // namespace

DesktopWindow::DesktopWindow(std::vector<DesktopWindow*>& all, hosts::WindowContents& contents,
                             const std::string& caption, Size clientSize, hosts::WindowStyle style)
    : SdlWindow(contents, caption, clientSize, style), all_(&all), nativeId_(nativeIdOf(handle())) {
    rememberOwnWindow(nativeId_);
    if (style.dialog)
        markAsModalDialog(handle());
    all_->push_back(this);
}

DesktopWindow::~DesktopWindow() {
    std::erase(*all_, this);
    if (lost_)
        letGoOfLostWindow(handle());
}

void DesktopWindow::centreFrameOn(const Rect& area) {
    const auto frame = frameExtents(handle());
    setFirstPosition(
        frameCentredOn(area, contents().form().clientSize(), frame.value_or(FrameExtents{})));
    pendingFrameCentre_ = area;
}

void DesktopWindow::frameAsBox(HostWindow* owner, FontProvider&, std::string_view,
                               std::string_view) {
    if (owner == nullptr)
        return;
    auto* const blocked = static_cast<DesktopWindow*>(owner);
    if (SDL_SetWindowModalFor(handle(), blocked->handle()) != 0)
        modalOwnerUntold_ = blocked;
}

bool DesktopWindow::show() {
    if (!placed_ && firstPosition_)
        setClientPosition(*firstPosition_);
    announceUserTime(handle());
    // Where no window manager runs, SDL gives the window the focus once it is mapped.
    SDL_ShowWindow(handle());
    if (modalOwnerUntold_ != nullptr &&
        SDL_SetWindowModalFor(handle(), modalOwnerUntold_->handle()) == 0)
        modalOwnerUntold_ = nullptr;
    if (!placed_)
        placeMappedFrame();
    placed_ = true;
    // The window manager reports the exposure.
    return false;
}

void DesktopWindow::placeMappedFrame() {
    const std::optional<Rect> centre = std::exchange(pendingFrameCentre_, std::nullopt);
    if (centre) {
        if (const auto frame = frameExtents(handle())) {
            moveFrameTo(handle(), frameCentredOn(*centre, contents().form().clientSize(), *frame));
            return;
        }
    }
    if (!firstPosition_)
        return;
    // Where a window manager draws a frame, the position given is the frame's; the frame's
    // size is known only once the window is mapped.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(handle(), &top, &left, &bottom, &right) == 0 &&
        (top != 0 || left != 0))
        setClientPosition({firstPosition_->x + left, firstPosition_->y + top});
}

void DesktopWindow::bringForward() {
    if (windowManagerRuns(handle())) {
        // Mapping a minimised window asks the window manager to restore it; the focus is then
        // the window manager's to give.
        mapRaised(handle());
        askToActivate(handle());
        return;
    }
    SDL_RaiseWindow(handle());
    SDL_SetWindowInputFocus(handle());
}

void DesktopWindow::acceptFocus() {
    SDL_SetWindowInputFocus(handle());
}

int DesktopWindow::screenDensity() const {
    return ui::screenDensity(handle());
}

}  // namespace pellora::ui
