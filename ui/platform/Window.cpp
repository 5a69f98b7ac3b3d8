#include "ui/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/platform/EventLoop.h"
#include "ui/platform/HeldKeys.h"
#include "ui/platform/SdlInput.h"
#include "ui/platform/SurfacePixels.h"
#include "ui/toolkit/WindowEvent.h"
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

Rect desktopBounds() {
    Rect all;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0)
            all = all.united(rectOf(r));
    }
    return all;
}

Point desktopCentredPosition(const Rect& desktop, Size outer) {
    return {std::max((desktop.width - outer.width) / 2, 0),
            std::max((desktop.height - outer.height) / 2, 0)};
}

Window::Window(EventLoop& loop, Form& form, const std::string& caption, Size clientSize,
               WindowStyle style)
    : loop_(&loop), form_(&form) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (style.resizable && !style.dialog)
        flags |= SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         std::max(clientSize.width, 1), std::max(clientSize.height, 1), flags);
    if (window_ == nullptr)
        throw std::runtime_error(std::string("Cannot create a window: ") + SDL_GetError());
    id_ = SDL_GetWindowID(window_);
    nativeId_ = nativeIdOf(window_);
    rememberOwnWindow(nativeId_);
    if (style.dialog)
        markAsModalDialog(window_);
    dialog_ = style.dialog;
    form_->resize(clientSize);
    form_->canvas().setPresenter(this);
    loop_->add(*this);
}

Window::~Window() {
    loop_->remove(*this);
    form_->canvas().setPresenter(nullptr);
    form_->canvas().lendPixels(nullptr, {});
    if (lost_)
        letGoOfLostWindow(window_);
    SDL_DestroyWindow(window_);
}

void Window::setIcon(const Bitmap& icon) {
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

void Window::setClientPosition(Point topLeft) {
    SDL_SetWindowPosition(window_, topLeft.x, topLeft.y);
}

Rect Window::displayBounds() const {
    int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0)
        index = 0;
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetDisplayBounds(index, &r);
    return rectOf(r);
}

Rect Window::workArea() const {
    const int index = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(index, &r) != 0)
        return displayBounds();
    return rectOf(r);
}

void Window::setClientSize(Size size) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width != size.width || height != size.height)
        SDL_SetWindowSize(window_, std::max(size.width, 1), std::max(size.height, 1));
    form_->resize(size);
}

void Window::centreFrameOn(const Rect& area) {
    const auto frame = frameExtents(window_);
    setFirstPosition(frameCentredOn(area, form_->clientSize(), frame.value_or(FrameExtents{})));
    pendingFrameCentre_ = area;
}

void Window::show() {
    if (!placed_ && firstPosition_)
        setClientPosition(*firstPosition_);
    announceUserTime(window_);
    // Where no window manager runs, SDL gives the window the focus once it is mapped.
    SDL_ShowWindow(window_);
    shown_ = true;
    if (!placed_)
        placeMappedFrame();
    placed_ = true;
    // The first painting, which the activation below may already start, goes into the surface.
    windowSurface();
    form_->dispatch(events::FocusIn{});
}

void Window::placeMappedFrame() {
    const std::optional<Rect> centre = std::exchange(pendingFrameCentre_, std::nullopt);
    if (centre) {
        if (const auto frame = frameExtents(window_)) {
            moveFrameTo(window_, frameCentredOn(*centre, form_->clientSize(), *frame));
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

void Window::takeFocus() {
    bringForward();
    form_->dispatch(events::FocusIn{});
}

void Window::bringForward() {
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

void Window::requestClose() {
    if (onCloseRequest)
        onCloseRequest();
}

void Window::paintPending() {
    // A surface new since the last painting (after a resize) takes the painting at once.
    if (shown_)
        windowSurface();
    form_->canvas().paintPending();
    if (exposed_)
        presentAll();
}

void Window::showAsItIs() {
    // Asking for the surface could replace it under the painting that is under way.
    if (shown_ && preparedSurface_ != nullptr)
        SDL_UpdateWindowSurface(window_);
}

void Window::present(const std::vector<Rect>& rects) {
    // An exposed window is shown whole after the next paint; parts of it would be shown twice.
    if (!shown_ || exposed_)
        return;
    SDL_Surface* surface = windowSurface();
    if (surface == nullptr || exposed_)
        return;
    if (form_->canvas().usesLentPixels(surface->pixels)) {
        showSurfaceRects(window_, *surface, rects);
        return;
    }
    const Bitmap& canvas = form_->canvas().pixels();
    const Rect area = Rect{0, 0, surface->w, surface->h}.intersected(canvas.rect());
    std::vector<Rect> converted;
    converted.reserve(rects.size());
    for (const Rect& each : rects) {
        const Rect r = each.intersected(area);
        if (r.empty())
            continue;
        copyToSurface(*surface, canvas, {0, 0}, r);
        converted.push_back(r);
    }
    showSurfaceRects(window_, *surface, converted);
}

SDL_Surface* Window::windowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        return nullptr;
    preparedSurface_ = prepareSurface(*surface, preparedSurface_);
    // A canvas that moves to a new surface has everything to paint, and shows it once it is
    // painted whole.
    if (lendSurfaceTo(form_->canvas(), *surface))
        exposed_ = true;
    return surface;
}

void Window::presentAll() {
    exposed_ = false;
    const Size size = form_->clientSize();
    present({{0, 0, size.width, size.height}});
}

void Window::handle(const SDL_Event& event, bool input) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, input);
            return;
        default:
            break;
    }
    if (!input || dispatchMouseEvent(*form_, event, {}))
        return;
    switch (event.type) {
        case SDL_KEYDOWN: {
            // A held key repeats: its repeats close nothing, neither the window the key closed
            // a box over, nor the next box, which answers only a fresh press.
            const bool repeat = event.key.repeat != 0 || !firstPressOfHold(event.key.keysym.sym);
            if (repeat && dialog_)
                break;
            if (event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT) != 0) {
                if (!repeat)
                    requestClose();
                break;
            }
            form_->dispatch(events::KeyDown{keyEventOf(event.key.keysym), repeat});
            break;
        }
        case SDL_KEYUP:
            form_->dispatch(events::KeyUp{keyEventOf(event.key.keysym)});
            break;
        default:
            break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event, bool input) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            // Not shown at once: the window is often still to be painted (when it first shows,
            // or behind a box), and the event loop paints before it waits again.
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            form_->dispatch(events::Resize{{event.window.data1, event.window.data2}});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            form_->dispatch(events::FocusOut{});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (input)
                form_->dispatch(events::FocusIn{});
            break;
        case SDL_WINDOWEVENT_TAKE_FOCUS:
            if (input)
                SDL_SetWindowInputFocus(window_);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (input)
                form_->dispatch(events::PointerLeft{});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            requestClose();
            break;
        default:
            break;
    }
}

}  // namespace pellora::ui
