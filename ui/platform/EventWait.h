#pragma once

union SDL_Event;

namespace pellora::ui {

// Blocks until the next event and stores it in `event`; false when waiting failed. On the
// desktop SDL waits; on the web page the program sleeps until the page hands SDL an event.
bool waitForEvent(SDL_Event& event);

}  // namespace pellora::ui
