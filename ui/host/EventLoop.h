#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "hosts/Host.h"
#include "ui/pictures/DecodeBreaks.h"

namespace pellora::ui {

class Application;
class Window;

// How the loop opens the display: at once, or on a thread of its own while the program builds
// and paints its main window's contents, which need nothing of the display (see awaitDisplay).
using hosts::DisplayOpening;

// The program's one event loop, on any host. It waits for the host's next event while nothing
// happens (no timers, no threads), handles one event at a time, paints what became dirty before it
// waits again, and hands every error that escapes a handler to the application's error reporter,
// then goes on. A modal box runs a nested loop of its own that keeps the other windows painted but
// gives them no input.
class EventLoop {
  public:
    // Opens the host's display; throws std::runtime_error when there is none. Opened
    // Meanwhile, nothing may use the display before awaitDisplay() has returned, which throws
    // that error instead.
    EventLoop(hosts::Host& host, Application& application,
              DisplayOpening opening = DisplayOpening::Now);
    void awaitDisplay();
    // Runs `work` while the display opens, when it opens Meanwhile, with breaks in every long
    // decoding that stop it once the display is open: the window never waits for work done
    // ahead, which its first painting would do anyway. Runs nothing once the display is open.
    void whileDisplayOpens(const std::function<void()>& work);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    hosts::Host& host() const { return *host_; }
    Application& application() const { return *application_; }
    // The breaks that suit what the loop is doing now, for the pictures its windows decode:
    // while the display opens, stop once it is open; after, answer the window system and stop
    // once the program is to end; none before the display is watched or after the loop.
    const DecodeBreaks& decodeBreaks() const { return decodeBreaks_; }

    // Shows `main` and runs until it is closed or the program is asked to end.
    void run(Window& main);
    Window* mainWindow() const { return main_; }
    // Set when the main window was closed or the system asked the program to end.
    bool terminating() const { return terminating_; }
    void terminate() { terminating_ = true; }

    // Runs until `done()` or the end of the program, with input for `modal` alone.
    void runModal(Window& modal, const std::function<bool()>& done);
    // Paints and shows what every window has pending.
    void paintAll();
    // Runs `handler`, reporting any error it raises (after dropping every pointer capture).
    void runGuarded(const std::function<void()>& handler);

    // Runs `work` once the loop has painted and shown everything pending, before it waits for
    // the next event: for what the program needs soon but not for its first frame.
    void runWhenIdle(std::function<void()> work);
    // Runs `handler` on the loop's thread for every event of `type` (HostEvent::Kind::Posted):
    // a kind that another thread posts, such as the end of a sound cue. Modal loops run it too.
    void onEvent(std::uint32_t type, std::function<void()> handler);

    // Windows register themselves while they exist.
    void add(Window& window);
    void remove(Window& window);

  private:
    void handle(const hosts::HostEvent& event, Window* modal);
    Window* windowWithId(std::uint32_t id) const;
    void report();
    void watchDisplay();
    void waitAndHandle(Window* modal, const std::function<bool()>& done);
    // Answers the window system during a long decoding (see DecodeBreaks): shows exposed windows
    // as they are and takes close requests; false once the program is to end.
    bool answerDuringLongWork() noexcept;

    hosts::Host* host_;
    Application* application_;
    std::vector<Window*> windows_;
    std::vector<std::pair<std::uint32_t, std::function<void()>>> eventHandlers_;
    std::vector<std::function<void()>> idleWork_;
    Window* main_ = nullptr;
    bool terminating_ = false;
    DecodeBreaks decodeBreaks_;
};

}  // namespace pellora::ui
