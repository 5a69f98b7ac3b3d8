// Prints the state of the X server's screen saver as the MIT-SCREEN-SAVER extension tells it:
// "on" (the saver shows), "off" (it waits for its time, or for ever while a client has
// suspended it) or "disabled" (the server's saver is turned off).
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <memory>

int main() {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "screen_saver_state: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display.get(), &eventBase, &errorBase)) {
        std::fprintf(stderr, "screen_saver_state: the server has no MIT-SCREEN-SAVER\n");
        return 1;
    }
    const std::unique_ptr<XScreenSaverInfo, int (*)(void*)> info(XScreenSaverAllocInfo(), XFree);
    if (!info ||
        !XScreenSaverQueryInfo(display.get(), DefaultRootWindow(display.get()), info.get())) {
        std::fprintf(stderr, "screen_saver_state: cannot query the screen saver\n");
        return 1;
    }
    switch (info->state) {
        case ScreenSaverOn:
            std::puts("on");
            break;
        case ScreenSaverOff:
            std::puts("off");
            break;
        default:
            std::puts("disabled");
            break;
    }
    return 0;
}
