#include "ui/platform/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/pictures/DecodeBreaks.h"
#include "ui/platform/EventWait.h"
#include "ui/platform/LostWindows.h"
#include "ui/platform/Window.h"
#include "ui/toolkit/Application.h"

namespace pellora::ui {

namespace {

// The window an input or window event is addressed to; 0 for events of no window.
unsigned windowIdOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEWHEEL:
            return event.wheel.windowID;
        default:
            return 0;
    }
}

bool showsNothing(const char* driver) {
    const std::string name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy";
}

bool videoDriverNamed() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named != nullptr && *named != '\0';
}

// SDL prefers a DirectColor visual wherever the server offers one, for gamma ramps we never set;
// window managers and compositors that draw frames in the screen's default visual then paint
// our title bars black. Left to it, SDL takes the default visual's kind, TrueColor.
void keepDefaultVisual() {
    setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 1);
}

// Runs on whichever thread opens the display: SDL keeps its error text for the thread that had
// the error.
void openDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    // With no display at all SDL falls back to a driver that shows nothing; a player would face
    // an invisible window that never ends. Such a driver is taken only when asked for by name.
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !videoDriverNamed()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open the display: no display is available");
    }
}

}  // namespace

EventLoop::EventLoop(Application& application, DisplayOpening opening)
    : application_(&application) {
    // Set on the program's thread: the environment is no place for two threads at once.
    // The software path keeps every pixel exact and spares loading a GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A windowed game has no business asking the compositor to stop compositing the desktop:
    // the screen would flicker as the game starts and ends.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Nor has a puzzle, which may wait hours for its player, any business keeping the screen
    // saver, and the screen lock with it, from coming on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    keepDefaultVisual();
    if (opening == DisplayOpening::Meanwhile) {
        // Opening the display is mostly waiting for the server's answers, one after another.
        displayOpening_ = std::async(std::launch::async, openDisplay);
        return;
    }
    openDisplay();
    watchDisplay();
}

void EventLoop::awaitDisplay() {
    if (!displayOpening_.valid())
        return;
    displayOpening_.get();
    watchDisplay();
}

void EventLoop::whileDisplayOpens(const std::function<void()>& work) {
    if (!displayOpening_.valid())
        return;
    using namespace std::chrono_literals;
    const auto stillOpening = [this] {
        return displayOpening_.wait_for(0s) != std::future_status::ready;
    };
    decodeBreaks_ = {.answerWindowSystem = stillOpening, .firstAfter = 10ms, .apart = 10ms};
    struct NoBreaksAfter {
        DecodeBreaks& breaks;
        ~NoBreaksAfter() { breaks = {}; }
    } noBreaksAfter{decodeBreaks_};
    work();
}

void EventLoop::watchDisplay() {
    watchForLostWindows();
    decodeBreaks_ = {.answerWindowSystem = [this] { return answerDuringLongWork(); }};
}

EventLoop::~EventLoop() {
    // A display still opening is waited for; one that failed to open leaves nothing to close.
    if (displayOpening_.valid())
        displayOpening_.wait();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void EventLoop::runWhenIdle(std::function<void()> work) {
    idleWork_.push_back(std::move(work));
}

void EventLoop::onEvent(std::uint32_t type, std::function<void()> handler) {
    eventHandlers_.emplace_back(type, std::move(handler));
}

void EventLoop::add(Window& window) {
    windows_.push_back(&window);
}

void EventLoop::remove(Window& window) {
    std::erase(windows_, &window);
    if (main_ == &window)
        main_ = nullptr;
}

Window* EventLoop::windowWithId(unsigned id) const {
    const auto found =
        std::find_if(windows_.begin(), windows_.end(), [id](Window* w) { return w->id() == id; });
    return found == windows_.end() ? nullptr : *found;
}

void EventLoop::closeLostWindow(const SDL_Event& event) {
    const auto lost = destroyedWindowOf(event);
    if (!lost)
        return;
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](Window* w) { return w->nativeId() == *lost; });
    if (found == windows_.end())
        return;
    (*found)->markLost();
    runGuarded([w = *found] { w->requestClose(); });
}

bool EventLoop::answerDuringLongWork() noexcept {
    SDL_PumpEvents();
    // Looked at, not taken: each is handled as usual once the painting is over.
    SDL_Event pending[64];
    const int count = SDL_PeepEvents(pending, 64, SDL_PEEKEVENT, SDL_QUIT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        const SDL_Event& event = pending[i];
        if (event.type == SDL_QUIT) {
            terminating_ = true;
            continue;
        }
        Window* target = windowWithId(windowIdOf(event));
        if (event.type != SDL_WINDOWEVENT || target == nullptr)
            continue;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            target->showAsItIs();
        // The main window's close ends the program; what it wants drawn no longer matters.
        else if (event.window.event == SDL_WINDOWEVENT_CLOSE && target == main_)
            terminating_ = true;
    }
    return !terminating_;
}

void EventLoop::report() {
    const std::exception_ptr error = std::current_exception();
    for (Window* w : windows_)
        w->form().mouse().cancelCapture();
    SDL_CaptureMouse(SDL_FALSE);
    application_->reportError(error);
}

void EventLoop::runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        report();
    }
}

void EventLoop::paintAll() {
    for (Window* w : windows_) {
        runGuarded([w] {
            w->paintPending();
            w->form().canvas().rethrowPaintError();
        });
    }
}

void EventLoop::handle(const SDL_Event& event, Window* modal) {
    if (event.type == SDL_QUIT) {
        terminating_ = true;
        return;
    }
    if (event.type == SDL_SYSWMEVENT) {
        closeLostWindow(event);
        return;
    }
    for (const auto& [type, handler] : eventHandlers_) {
        if (event.type == type) {
            runGuarded(handler);
            return;
        }
    }
    Window* target = windowWithId(windowIdOf(event));
    if (target == nullptr)
        return;
    const bool input = modal == nullptr || modal == target;
    if (!input && event.type == SDL_WINDOWEVENT &&
        event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        // The box stays in front of the window it blocks, and comes back with it when it was
        // minimised on its own.
        modal->bringForward();
    }
    runGuarded([&] { target->handle(event, input); });
}

void EventLoop::waitAndHandle(Window* modal, const std::function<bool()>& done) {
    SDL_Event event;
    while (!terminating_ && !done() && SDL_PollEvent(&event) != 0)
        handle(event, modal);
    if (terminating_ || done())
        return;
    paintAll();
    if (!idleWork_.empty()) {
        for (const auto& work : std::exchange(idleWork_, {}))
            runGuarded(work);
        paintAll();
    }
    if (!waitForEvent(event))
        throw std::runtime_error(std::string("Waiting for events failed: ") + SDL_GetError());
    handle(event, modal);
}

void EventLoop::run(Window& main) {
    main_ = &main;
    if (!main.onCloseRequest)
        main.onCloseRequest = [this] { terminate(); };
    runGuarded([&] { main.show(); });
    const auto never = [] { return false; };
    while (!terminating_)
        waitAndHandle(nullptr, never);
}

void EventLoop::runModal(Window& modal, const std::function<bool()>& done) {
    while (!terminating_ && !done())
        waitAndHandle(&modal, done);
}

}  // namespace pellora::ui
