#include "ui/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "ui/platform/EventLoop.h"
#include "ui/platform/SdlInput.h"
#include "ui/platform/SurfacePixels.h"
#include "ui/platform/web/PageCanvas.h"
#include "ui/platform/web/PageCanvasSize.h"
#include "ui/toolkit/WindowEvent.h"
#include "ui/toolkit/boxes/MessageBoxLayout.h"

namespace pellora::ui {

namespace {

// One window on the page's canvas.
struct Layer {
    Window* window = nullptr;
    Bitmap frame;         // empty for the game's window
    Point clientInFrame;  // where the client area stands in the frame
    Point frameAt;        // on the canvas, once placed
    Point clientAt;       // on the canvas, once placed
};

// Bottom first: the game's window, then the boxes over it.
std::vector<Layer> layers;

// Box ids are never SDL's, which count up from 1, so the event loop routes nothing to a box
// by its id: the page's events all come to the game's window, which hands input to the top.
std::uint32_t lastBoxId = 0x7fffffff;

std::vector<Layer>::iterator layerOf(const Window& window) {
    return std::find_if(layers.begin(), layers.end(),
                        [&](const Layer& layer) { return layer.window == &window; });
}

Rect frameRect(const Layer& layer) {
    return {layer.frameAt.x, layer.frameAt.y, layer.frame.width(), layer.frame.height()};
}

Rect clientRect(const Layer& layer) {
    const Size size = layer.window->form().clientSize();
    return {layer.clientAt.x, layer.clientAt.y, size.width, size.height};
}

// Draws what `layer` shows in `area`, frame and client area, once it shows.
void drawLayer(SDL_Surface* surface, const Layer& layer, const Rect& area) {
    if (!layer.window->shown())
        return;
    copyToSurface(*surface, layer.frame, layer.frameAt, area);
    const WindowCanvas& canvas = layer.window->form().canvas();
    if (!canvas.usesLentPixels(surface->pixels))
        copyToSurface(*surface, canvas.pixels(), layer.clientAt, area);
}

// Draws again, in `area`, every layer above `below`.
void drawLayersAbove(SDL_Surface* surface, std::vector<Layer>::iterator below, const Rect& area) {
    for (auto above = below + 1; above != layers.end(); ++above)
        drawLayer(surface, *above, area);
}

}  // namespace

void framePageBox(Window& box, Bitmap frame, Point clientAt) {
    const auto layer = layerOf(box);
    layer->frame = std::move(frame);
    layer->clientInFrame = clientAt;
}

Window::Window(EventLoop& loop, Form& form, const std::string& caption, Size clientSize,
               WindowStyle style)
    : loop_(&loop), form_(&form), dialog_(style.dialog) {
    if (layers.empty()) {
        // The program sleeps only where it waits for the browser (see EventWait.cpp); SDL would
        // also sleep after every frame it shows, deep inside the painting, which would keep the
        // whole painting code ready to sleep and cost a trip through the browser each time.
        SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (style.resizable && !style.dialog)
            flags |= SDL_WINDOW_RESIZABLE;
        window_ =
            SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             std::max(clientSize.width, 1), std::max(clientSize.height, 1), flags);
        if (window_ == nullptr)
            throw std::runtime_error(std::string("Cannot create a window: ") + SDL_GetError());
        id_ = SDL_GetWindowID(window_);
        fitCanvasToScreenPixels(window_);
    } else {
        window_ = layers.front().window->handle();
        id_ = --lastBoxId;
    }
    layers.push_back({this, {}, {}, {}, {}});
    form_->resize(clientSize);
    form_->canvas().setPresenter(this);
    loop_->add(*this);
}

Window::~Window() {
    loop_->remove(*this);
    form_->canvas().setPresenter(nullptr);
    form_->canvas().lendPixels(nullptr, {});
    const auto layer = layerOf(*this);
    if (layer == layers.begin()) {
        layers.erase(layer);
        SDL_DestroyWindow(window_);
        return;
    }
    // What the box covered is the windows' below again.
    const Rect covered = frameRect(*layer).united(clientRect(*layer));
    layers.erase(layer);
    if (shown_) {
        for (const Layer& below : layers)
            below.window->form().canvas().invalidate(
                covered.translated(-below.clientAt.x, -below.clientAt.y));
    }
}

void Window::setIcon(const Bitmap&) {
    // The page's icon is its own: index.html names it.
}

void Window::setClientPosition(Point topLeft) {
    const auto layer = layerOf(*this);
    if (layer == layers.begin())
        return;
    firstPosition_ = Point{topLeft.x - layer->clientInFrame.x, topLeft.y - layer->clientInFrame.y};
    placed_ = false;
}

Rect Window::displayBounds() const {
    // The page is the screen: a box is centred on the canvas.
    const Size size = layers.front().window->form().clientSize();
    return {0, 0, size.width, size.height};
}

void Window::centreFrameOn(const Rect& area) {
    pendingFrameCentre_ = area;
}

void Window::show() {
    const auto layer = layerOf(*this);
    if (!placed_ && layer != layers.begin()) {
        const Size outer = layer->frame.empty() ? form_->clientSize() : layer->frame.size();
        if (pendingFrameCentre_)
            firstPosition_ = centredOn(*pendingFrameCentre_, outer);
        layer->frameAt = firstPosition_.value_or(Point{});
        layer->clientAt = {layer->frameAt.x + layer->clientInFrame.x,
                           layer->frameAt.y + layer->clientInFrame.y};
        pendingFrameCentre_.reset();
    }
    placed_ = true;
    if (layer == layers.begin())
        SDL_ShowWindow(window_);
    shown_ = true;
    exposed_ = true;
    windowSurface();
    // The window below loses the focus to the new one, as it would on the desktop.
    if (layer != layers.begin())
        (layer - 1)->window->form().dispatch(events::FocusOut{});
    form_->dispatch(events::FocusIn{});
}

void Window::takeFocus() {
    bringForward();
    form_->dispatch(events::FocusIn{});
}

void Window::bringForward() {
    // Nothing stands in front of the page's windows but the boxes over them.
}

void Window::requestClose() {
    if (onCloseRequest)
        onCloseRequest();
}

void Window::paintPending() {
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
    if (!shown_ || exposed_ || lost_)
        return;
    SDL_Surface* surface = windowSurface();
    if (surface == nullptr || exposed_)
        return;
    const auto layer = layerOf(*this);
    const bool lent = form_->canvas().usesLentPixels(surface->pixels);
    std::vector<Rect> onCanvas;
    onCanvas.reserve(rects.size());
    for (const Rect& each : rects) {
        const Rect r = each.translated(layer->clientAt.x, layer->clientAt.y)
                           .intersected(clientRect(*layer))
                           .intersected({0, 0, surface->w, surface->h});
        if (r.empty())
            continue;
        if (!lent)
            copyToSurface(*surface, form_->canvas().pixels(), layer->clientAt, r);
        drawLayersAbove(surface, layer, r);
        onCanvas.push_back(r);
    }
    showSurfaceRects(window_, *surface, onCanvas);
}

SDL_Surface* Window::windowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        return nullptr;
    if (surface->pixels != preparedSurface_) {
        preparedSurface_ = prepareSurface(*surface, preparedSurface_);
        // A new surface (the first show, a resize) shows nothing yet of the boxes either.
        for (Layer& each : layers)
            each.window->exposed_ = true;
    }
    // The game's canvas paints straight into the surface where their layouts agree (see the
    // desktop's window); a box keeps pixels of its own, drawn over the game's.
    if (layerOf(*this) != layers.begin())
        return surface;
    if (lendSurfaceTo(form_->canvas(), *surface))
        exposed_ = true;
    return surface;
}

void Window::presentAll() {
    exposed_ = false;
    const auto layer = layerOf(*this);
    if (!layer->frame.empty()) {
        if (SDL_Surface* surface = windowSurface()) {
            const Rect frame = frameRect(*layer);
            copyToSurface(*surface, layer->frame, layer->frameAt, frame);
            drawLayersAbove(surface, layer, frame);
            showSurfaceRects(window_, *surface, {frame});
        }
    }
    const Size size = form_->clientSize();
    present({{0, 0, size.width, size.height}});
}

void Window::handle(const SDL_Event& event, bool input) {
    const auto layer = layerOf(*this);
    Window* top = layers.back().window;
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event, input);
        return;
    }
    // Every event of the page comes to the game's window; a box over it takes the input.
    if (top != this) {
        top->handle(event, true);
        return;
    }
    if (!input)
        return;
    // A press beside a box does nothing, as a click on the window behind a box would.
    if (layer != layers.begin() && event.type == SDL_MOUSEBUTTONDOWN &&
        !clientRect(*layer).contains({event.button.x, event.button.y}))
        return;
    if (dispatchMouseEvent(*form_, event, layer->clientAt))
        return;
    switch (event.type) {
        case SDL_KEYDOWN:
            // A held key repeats: its repeats close no box.
            if (event.key.repeat != 0 && dialog_)
                break;
            form_->dispatch(events::KeyDown{keyEventOf(event.key.keysym), event.key.repeat != 0});
            break;
        case SDL_KEYUP:
            form_->dispatch(events::KeyUp{keyEventOf(event.key.keysym)});
            break;
        default:
            break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event, bool input) {
    // The page's focus is the top window's.
    Window* top = layers.back().window;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            for (Layer& each : layers)
                each.window->exposed_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL sizes the canvas in the page's pixels whenever the page changes size; the
            // size in the screen's pixels follows at once.
            // The window's size now, not the event's: a size event may be older than the last
            // fitting.
            if (!fitCanvasToScreenPixels(window_)) {
                Size size;
                SDL_GetWindowSize(window_, &size.width, &size.height);
                form_->dispatch(events::Resize{size});
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            top->form().dispatch(events::FocusOut{});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (input || top != this)
                top->form().dispatch(events::FocusIn{});
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (input || top != this)
                top->form().dispatch(events::PointerLeft{});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            requestClose();
            break;
        default:
            break;
    }
}

}  // namespace pellora::ui
