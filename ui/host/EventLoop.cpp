/*
 * Carries host events to the registered windows and keeps them painted. Both run() and runModal()
 * repeat waitAndHandle(), which drains the queued events, paints, runs idle work and only then
 * blocks for one more event. Handlers and painting pass through runGuarded(), so an exception ends
 * in report() instead of unwinding the loop. Every level of nested loop tests terminating_, so
 * setting it once ends them all, innermost first.
 */
#include "ui/host/EventLoop.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <variant>

#include "ui/host/Window.h"
#include "ui/pictures/DecodeBreaks.h"
#include "ui/toolkit/Application.h"

namespace pellora::ui {

EventLoop::EventLoop(hosts::Host& host, Application& application, DisplayOpening opening)
    : host_(&host), application_(&application) {
    host_->openDisplay(opening);
    // A host may open its display at once even when asked to open it meanwhile.
    if (!host_->awaitingDisplay())
        watchDisplay();
}

void EventLoop::awaitDisplay() {
    if (!host_->awaitingDisplay())
        return;
    host_->awaitDisplay();
    watchDisplay();
}

void EventLoop::whileDisplayOpens(const std::function<void()>& work) {
    if (!host_->awaitingDisplay())
        return;
    using namespace std::chrono_literals;
    const auto stillOpening = [this] { return host_->displayStillOpening(); };
    decodeBreaks_ = {.answerWindowSystem = stillOpening, .firstAfter = 10ms, .apart = 10ms};
    // Clears the breaks on every way out, an exception from `work` included, so that no later
    // decoding is still governed by whether the display is opening.
    struct NoBreaksAfter {
        DecodeBreaks& breaks;
        ~NoBreaksAfter() { breaks = {}; }
    } noBreaksAfter{decodeBreaks_};
    work();
}

void EventLoop::watchDisplay() {
    decodeBreaks_ = {.answerWindowSystem = [this] { return answerDuringLongWork(); }};
}

EventLoop::~EventLoop() {
    host_->closeDisplay();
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

Window* EventLoop::windowWithId(std::uint32_t id) const {
    const auto found =
        std::find_if(windows_.begin(), windows_.end(), [id](Window* w) { return w->id() == id; });
    return found == windows_.end() ? nullptr : *found;
}

bool EventLoop::answerDuringLongWork() noexcept {
    using Kind = hosts::HostEvent::Kind;
    // Looked at, not taken: each is handled as usual once the painting is over.
    for (const hosts::HostEvent& event : host_->peekDuringLongWork()) {
        // The scan goes on after a quit, so windows exposed by later events are still shown.
        if (event.kind == Kind::Quit) {
            terminating_ = true;
            continue;
        }
        Window* target = windowWithId(event.window);
        if (target == nullptr)
            continue;
        if (event.kind == Kind::Exposed)
            target->showAsItIs();
        // The main window's close ends the program; what it wants drawn no longer matters.
        else if (event.kind == Kind::CloseRequest && target == main_)
            terminating_ = true;
    }
    return !terminating_;
}

void EventLoop::report() {
    // Needs an exception being handled, as in runGuarded()'s catch block; elsewhere
    // current_exception() gives null.
    const std::exception_ptr error = std::current_exception();
    // The handler that failed may have been in the middle of a press, so captures are dropped
    // before the reporter runs.
    for (Window* w : windows_)
        w->form().mouse().cancelCapture();
    host_->capturePointer(false);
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
        // Guarded window by window, so one that fails to paint does not keep the next from its
        // turn.
        runGuarded([w] {
            w->paintPending();
            w->form().canvas().rethrowPaintError();
        });
    }
}

void EventLoop::handle(const hosts::HostEvent& event, Window* modal) {
    using Kind = hosts::HostEvent::Kind;
    switch (event.kind) {
        case Kind::None:
            return;
        case Kind::Quit:
            terminating_ = true;
            return;
        case Kind::Posted:
            // The first handler registered for a type takes the event; a second one for the same
            // type is not reached.
            for (const auto& [type, handler] : eventHandlers_) {
                if (event.posted == type) {
                    runGuarded(handler);
                    return;
                }
            }
            return;
        default:
            break;
    }
    Window* target = windowWithId(event.window);
    if (target == nullptr)
        return;
    // A blocked window still gets its events, with `input` false: it needs exposures and resizes
    // to stay painted, and Window::handle() passes on its close request too, so closing the main
    // window behind a box can end the program.
    const bool input = modal == nullptr || modal == target;
    if (!input && event.kind == Kind::Form && std::holds_alternative<events::FocusIn>(event.form)) {
        // The box stays in front of the window it blocks, and comes back with it when it was
        // minimised on its own.
        modal->bringForward();
    }
    runGuarded([&] { target->handle(event, input); });
}

void EventLoop::waitAndHandle(Window* modal, const std::function<bool()>& done) {
    // Empties the queue before painting, so that ten queued events cost one painting rather than
    // ten.
    while (!terminating_ && !done()) {
        const std::optional<hosts::HostEvent> event = host_->pollEvent();
        if (!event)
            break;
        handle(*event, modal);
    }
    // Without this return, a box closed by the last queued event would stay in waitEvent() until
    // something else happened.
    if (terminating_ || done())
        return;
    paintAll();
    if (!idleWork_.empty()) {
        // The list is taken out first: work that queues more work adds to a fresh list, left for a
        // later turn, and does not disturb this iteration.
        for (const auto& work : std::exchange(idleWork_, {}))
            runGuarded(work);
        // Idle work may have made windows dirty, and the wait below would leave that unshown.
        paintAll();
    }
    handle(host_->waitEvent(), modal);
}

void EventLoop::run(Window& main) {
    main_ = &main;
    // A close handler set beforehand is kept, and then closing ends the loop only if that handler
    // calls terminate().
    if (!main.onCloseRequest)
        main.onCloseRequest = [this] { terminate(); };
    runGuarded([&] { main.show(); });
    const auto never = [] { return false; };
    while (!terminating_)
        waitAndHandle(nullptr, never);
}

// Runs inside whatever handler opened the box, so the outer loop stands still until this returns.
// With one box over another, the lower one's `done` is not tested before the upper one is
// finished.
void EventLoop::runModal(Window& modal, const std::function<bool()>& done) {
    while (!terminating_ && !done())
        waitAndHandle(&modal, done);
}

}  // namespace pellora::ui
