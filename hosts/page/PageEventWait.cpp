#include "hosts/page/PageEventWait.h"

#include <SDL.h>
#include <emscripten.h>

// A page may not block: the program sleeps (Asyncify unwinds its stack back to the browser) and
// wakes when SDL has been handed one of the page's events. No timer and no animation frame
// runs in between, so an idle page does no work.
EM_JS(void, sleepUntilPageEvent, (), {
    Asyncify.handleSleep(function(wakeUp) {
        Module.wakeEventLoop = function() {
            Module.wakeEventLoop = null;
            // Not from inside SDL's event handler, which is still running on the program.
            setTimeout(wakeUp, 0);
        };
    });
});

EM_JS(void, wakeEventLoop, (), {
    if (Module.wakeEventLoop)
        Module.wakeEventLoop();
});

namespace pellora::ui {

namespace {

int wakeOnEvent(void*, SDL_Event*) {
    wakeEventLoop();
    return 0;
}

}  // namespace

void waitForPageEvent(SDL_Event& event) {
    static const bool watching = (SDL_AddEventWatch(wakeOnEvent, nullptr), true);
    (void)watching;
    while (SDL_PollEvent(&event) == 0)
        sleepUntilPageEvent();
}

}  // namespace pellora::ui
