/*
 * Installs an Xlib error handler that swallows BadWindow from X_SendEvent and passes other errors
 * to the handler saved at installation.
 */
#include "app/LateWakeupErrors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace pellora::app {

namespace {

XErrorHandler previousHandler = nullptr;

int dropLateWakeups(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void ignoreLateWakeupErrors() {
    // A second installation would save dropLateWakeups as its own predecessor, and it would then
    // call itself without end.
    if (previousHandler == nullptr)
        previousHandler = XSetErrorHandler(dropLateWakeups);
}

}  // namespace pellora::app
