#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/Host.h"

union SDL_Event;
struct SDL_Window;

namespace pellora::ui {

// What the hosts on SDL do alike: the displays SDL knows, its events, taken and looked at, and
// the pointer's capture. Each host translates SDL's events for its own windows.
class SdlHost : public hosts::Host {
  public:
    Rect desktopBounds() const override;
    Rect firstDisplayBounds() const override;
    std::optional<hosts::HostEvent> pollEvent() override;
    hosts::HostEvent waitEvent() override;
    std::vector<hosts::HostEvent> peekDuringLongWork() override;
    void capturePointer(bool captured) override;

  protected:
    ~SdlHost() override = default;
    virtual hosts::HostEvent translated(const SDL_Event& event) = 0;
    // Blocks until SDL has an event and stores it in `event`; throws std::runtime_error when
    // waiting failed.
    virtual void waitForSdlEvent(SDL_Event& event) = 0;
};

// A hidden SDL window with a client area of `clientSize`; throws std::runtime_error when SDL
// cannot make one.
SDL_Window* createSdlWindow(const std::string& caption, Size clientSize, hosts::WindowStyle style);

}  // namespace pellora::ui
