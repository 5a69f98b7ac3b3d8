#include "hosts/page/PageWindow.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "hosts/page/PageBoxFrame.h"
#include "hosts/page/PageCanvasPaint.h"
#include "hosts/page/PageCanvasSize.h"
#include "hosts/page/PageHost.h"
#include "hosts/page/PageSignals.h"
#include "hosts/sdl/SdlHost.h"
#include "ui/toolkit/WindowEvent.h"
#include "ui/toolkit/boxes/MessageBoxLayout.h"

namespace pellora::ui {

namespace {

SDL_Window* createCanvasWindow(const std::string& caption, Size clientSize,
                               hosts::WindowStyle style) {
    // The program sleeps only where it waits for the browser (see PageEventWait.cpp); SDL would
    // also sleep after every frame it shows, deep inside the painting, which would keep the
    // whole painting code ready to sleep and cost a trip through the browser each time.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    // The page's size never resizes the game's window (PageCanvasSize.h): SDL would resize the
    // canvas of a resizable window to the page's whenever the page changes size.
    style.resizable = false;
    return createSdlWindow(caption, clientSize, style);
}

}  // namespace

PageWindow::PageWindow(PageHost& host, hosts::WindowContents& contents, const std::string& caption,
                       Size clientSize, hosts::WindowStyle style)
    : host_(&host),
      contents_(&contents),
      window_(host.layers().empty() ? createCanvasWindow(caption, clientSize, style)
                                    : host.layers().front()->handle()),
      id_(host.layers().empty() ? SDL_GetWindowID(window_) : host.nextBoxId()),
      laidOut_(clientSize),
      surface_(window_) {
    host_->layers().push_back(this);
}

PageWindow::~PageWindow() {
    if (announced_)
        announceBox({});
    auto& layers = host_->layers();
    if (isGameWindow()) {
        std::erase(layers, this);
        SDL_DestroyWindow(window_);
        return;
    }
    // What the box covered is the windows' below again.
    const Rect covered = frameRect().united(clientRect());
    std::erase(layers, this);
    if (contents_->shown()) {
        for (const PageWindow* below : layers)
            below->contents().form().canvas().invalidate(
                covered.translated(-below->clientAt().x, -below->clientAt().y));
    }
}

bool PageWindow::isGameWindow() const {
    return host_->layers().front() == this;
}

Rect PageWindow::frameRect() const {
    return {frameAt_.x, frameAt_.y, frame_.width(), frame_.height()};
}

Rect PageWindow::clientRect() const {
    const Size size = contents_->form().clientSize();
    return {clientAt_.x, clientAt_.y, size.width, size.height};
}

void PageWindow::setClientPosition(Point topLeft) {
    if (isGameWindow())
        return;
    firstPosition_ = Point{topLeft.x - clientInFrame_.x, topLeft.y - clientInFrame_.y};
    placed_ = false;
}

Rect PageWindow::displayBounds() const {
    const Size size = host_->layers().front()->contents().form().clientSize();
    return {0, 0, size.width, size.height};
}

void PageWindow::frameAsBox(HostWindow*, FontProvider& fonts, std::string_view caption,
                            std::string_view text) {
    FontSpec captionFont = host_->messageFont();
    captionFont.bold = true;
    PageBoxFrame frame =
        pageBoxFrame(contents_->form().clientSize(), *fonts.font(captionFont), caption);
    frame_ = std::move(frame.pixels);
    clientInFrame_ = frame.clientAt;
    announceBox(text);
    announced_ = true;
}

bool PageWindow::show() {
    const bool game = isGameWindow();
    if (!placed_ && !game) {
        const Size outer = frame_.empty() ? contents_->form().clientSize() : frame_.size();
        if (pendingFrameCentre_)
            firstPosition_ = centredOn(*pendingFrameCentre_, outer);
        frameAt_ = firstPosition_.value_or(Point{});
        clientAt_ = {frameAt_.x + clientInFrame_.x, frameAt_.y + clientInFrame_.y};
        pendingFrameCentre_.reset();
    }
    placed_ = true;
    if (game) {
        // By now the game has its size at the page's density.
        sizeCanvasTo(window_, contents_->form().clientSize());
        SDL_ShowWindow(window_);
    } else {
        // The window below loses the focus to the new one, as it would on the desktop.
        auto& layers = host_->layers();
        const auto at = std::find(layers.begin(), layers.end(), this);
        (*(at - 1))->contents().form().dispatch(events::FocusOut{});
    }
    return true;
}

SDL_Surface* PageWindow::surface() {
    bool replaced = false;
    SDL_Surface* surface = surface_.get(&replaced);
    if (surface != nullptr && replaced)
        host_->exposeAll();
    shown_ = surface;
    return surface;
}

bool PageWindow::takeSurface() {
    SDL_Surface* canvas = surface();
    // The game's canvas paints straight into the surface where their layouts agree (see the
    // desktop's window); a box keeps pixels of its own, drawn over the game's.
    if (canvas == nullptr || !isGameWindow())
        return false;
    return lendSurfaceTo(contents_->form().canvas(), *canvas);
}

void PageWindow::drawInto(SDL_Surface& target, const Rect& area) const {
    if (!contents_->shown())
        return;
    copyToSurface(target, frame_, frameAt_, area);
    const WindowCanvas& canvas = contents_->form().canvas();
    if (!canvas.usesLentPixels(target.pixels))
        copyToSurface(target, canvas.pixels(), clientAt_, area);
}

namespace {

// Draws again, in `area`, every window above `below`.
void drawLayersAbove(SDL_Surface& surface, const std::vector<PageWindow*>& layers,
                     const PageWindow* below, const Rect& area) {
    for (auto above = std::find(layers.begin(), layers.end(), below) + 1; above != layers.end();
         ++above)
        (*above)->drawInto(surface, area);
}

}  // namespace

void PageWindow::present(const std::vector<Rect>& rects) {
    SDL_Surface* canvasSurface = surface();
    if (canvasSurface == nullptr)
        return;
    const WindowCanvas& canvas = contents_->form().canvas();
    const bool lent = canvas.usesLentPixels(canvasSurface->pixels);
    std::vector<Rect> onCanvas;
    onCanvas.reserve(rects.size());
    for (const Rect& each : rects) {
        const Rect r = each.translated(clientAt_.x, clientAt_.y)
                           .intersected(clientRect())
                           .intersected({0, 0, canvasSurface->w, canvasSurface->h});
        if (r.empty())
            continue;
        if (!lent)
            copyToSurface(*canvasSurface, canvas.pixels(), clientAt_, r);
        drawLayersAbove(*canvasSurface, host_->layers(), this, r);
        onCanvas.push_back(r);
    }
    paintCanvasRects(window_, *canvasSurface, onCanvas);
}

void PageWindow::showFrame() {
    if (frame_.empty())
        return;
    if (SDL_Surface* canvasSurface = surface()) {
        const Rect frame = frameRect();
        copyToSurface(*canvasSurface, frame_, frameAt_, frame);
        drawLayersAbove(*canvasSurface, host_->layers(), this, frame);
        paintCanvasRects(window_, *canvasSurface, {frame});
    }
}

void PageWindow::showAsItIs() {
    // The surface last painted, not asked for anew: asking could replace it under a painting
    // that is under way.
    if (contents_->shown() && shown_ != nullptr)
        paintCanvasRects(window_, *shown_, {{0, 0, shown_->w, shown_->h}});
}

int PageWindow::screenDensity() const {
    if (!density_)
        density_ = pageScreenDensity(laidOut_);
    return *density_;
}

}  // namespace pellora::ui
