#pragma once

namespace pellora::app {

// SDL wakes its event wait by sending an event to one of the program's windows over a second X
// connection. When that window is destroyed at the same moment (a message box dismissed, the
// main window closed), the X server answers the late wakeup with BadWindow, and Xlib's default
// handler would end the process with exit code 1 when SDL closes that connection. The wakeup is
// moot by then, so that one error is dropped; every other X error goes on to the handler that
// was in place before. Call before the display is opened, so that SDL keeps this handler as the
// one it hands errors on to and puts back when it closes the display.
void ignoreLateWakeupErrors();

}  // namespace pellora::app
