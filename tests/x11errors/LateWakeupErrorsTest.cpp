// Needs an X display (run under Xvfb by run_under_xvfb.sh).
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <memory>
#include <vector>

#include "app/LateWakeupErrors.h"

namespace {

struct SeenError {
    int code;
    int request;
};
std::vector<SeenError> seen;

int recordError(Display*, XErrorEvent* error) {
    seen.push_back({error->error_code, error->request_code});
    return 0;
}

using DisplayHandle = std::unique_ptr<Display, int (*)(Display*)>;

DisplayHandle openDisplay() {
    return {XOpenDisplay(nullptr), XCloseDisplay};
}

// A window that existed and is gone, as a message box is just after it closed.
Window closedWindow(Display* display) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, window);
    XSync(display, False);
    return window;
}

class LateWakeupErrors : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The handler in place before is the one every other error must still reach.
        XSetErrorHandler(recordError);
        pellora::app::ignoreLateWakeupErrors();
    }
    void SetUp() override {
        seen.clear();
        ASSERT_TRUE(owner_ && waker_) << "no X display";
    }

    DisplayHandle owner_ = openDisplay();
    DisplayHandle waker_ = openDisplay();
};

TEST_F(LateWakeupErrors, AnEventSentToAClosedWindowFromAnotherConnectionIsDropped) {
    XEvent wakeup{};
    wakeup.xclient.type = ClientMessage;
    wakeup.xclient.window = closedWindow(owner_.get());
    wakeup.xclient.message_type = XInternAtom(waker_.get(), "_SDL_WAKEUP", False);
    wakeup.xclient.format = 8;
    XSendEvent(waker_.get(), wakeup.xclient.window, False, NoEventMask, &wakeup);
    XSync(waker_.get(), False);
    EXPECT_TRUE(seen.empty());
}

TEST_F(LateWakeupErrors, OtherErrorsReachTheHandlerBefore) {
    XMapWindow(owner_.get(), closedWindow(owner_.get()));
    XSync(owner_.get(), False);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, BadWindow);
    EXPECT_EQ(seen[0].request, X_MapWindow);
}

}  // namespace
