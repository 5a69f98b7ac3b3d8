#pragma once

union SDL_Event;

namespace pellora::ui {

// Blocks until the next event and stores it in `event`: the program sleeps until the page hands
// SDL an event.
void waitForPageEvent(SDL_Event& event);

}  // namespace pellora::ui
