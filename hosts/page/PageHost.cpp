// The page's host: one canvas for the game's window and the message boxes drawn by the toolkit
// over it, in a frame of the page's own, their text told to the page for screen readers. An
// error before the event loop runs goes to the browser's console.
#include "hosts/page/PageHost.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>

#include "hosts/page/PageClosing.h"
#include "hosts/page/PageEventWait.h"
#include "hosts/page/PageFiles.h"
#include "hosts/page/PageQuery.h"
#include "hosts/page/PageSignals.h"
#include "hosts/page/PageWindow.h"
#include "hosts/sdl/SdlEvents.h"
#include "ui/toolkit/DensityScaling.h"

namespace pellora::ui {

namespace {

using hosts::HostEvent;

bool isInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace

PageHost::PageHost()
    : fonts_(FontFolder{std::string(PageFolder) + "/fonts", FontFolder::Files::CutDown}) {}

void PageHost::openDisplay(hosts::DisplayOpening) {
    setSdlVideoHints();
    openSdlVideo();
    preferSoftwareSurfaces();
}

void PageHost::closeDisplay() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<hosts::HostWindow> PageHost::openWindow(hosts::WindowContents& contents,
                                                        const std::string& caption, Size clientSize,
                                                        hosts::WindowStyle style) {
    return std::make_unique<PageWindow>(*this, contents, caption, clientSize, style);
}

void PageHost::exposeAll() {
    for (PageWindow* each : layers_)
        each->contents().markExposed();
}

HostEvent PageHost::translated(const SDL_Event& event) {
    if (layers_.empty())
        return hostEventOf(event);
    PageWindow* game = layers_.front();
    PageWindow* top = layers_.back();
    if (isInput(event)) {
        // A press beside a box does nothing, as a click on the window behind a box would.
        if (top != game && event.type == SDL_MOUSEBUTTONDOWN &&
            !top->clientRect().contains({event.button.x, event.button.y}))
            return {};
        HostEvent input = hostEventOf(event, top->clientAt());
        input.window = top->id();
        return input;
    }
    if (event.type != SDL_WINDOWEVENT)
        return hostEventOf(event);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            exposeAll();
            return {};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Only the program sizes the canvas, to the game's own size, which the page's size
            // never changes (PageCanvasSize.h): the event tells nothing new.
            return {};
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_LEAVE: {
            // The page's focus is the top window's.
            HostEvent focus = hostEventOf(event);
            focus.window = top->id();
            return focus;
        }
        case SDL_WINDOWEVENT_CLOSE:
            return hostEventOf(event);
        default:
            return {};
    }
}

void PageHost::waitForSdlEvent(SDL_Event& event) {
    waitForPageEvent(event);
}

FontSpec PageHost::messageFont() const {
    // A box's text is as large beside the game as at 96 dpi, at whatever density the game is
    // laid out to fill the page: on a phone that is all that keeps it legible.
    constexpr int LayoutDpi = 96;
    constexpr int Height = 12;
    const int dpi = layers_.empty() ? LayoutDpi : layers_.front()->screenDensity();
    return {"sans-serif", scaleRounded(Height, dpi, LayoutDpi), false};
}

void PageHost::showStartupError(const std::exception& error) {
    std::fprintf(stderr, "Application Error\n%s\n", error.what());
}

std::unique_ptr<hosts::SessionEndWatch> PageHost::watchSessionEnd(std::function<void()> lastWords) {
    return std::make_unique<WhenThePageCloses>(std::move(lastWords));
}

void PageHost::afterFirstFrame(hosts::HostWindow&) {
    announceFirstFrame();
    fetchPageFilesLater();
}

base::TimeOfDay PageHost::timeOfDay() {
    return pageTimeOfDay();
}

}  // namespace pellora::ui
