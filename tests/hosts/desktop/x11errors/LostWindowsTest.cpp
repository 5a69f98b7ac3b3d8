// Needs an X display (run under Xvfb by run_under_xvfb.sh).
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/desktop/LostWindows.h"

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

class LostWindows : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The handler in place before is the one every other error must still reach.
        XSetErrorHandler(recordError);
        pellora::ui::dropErrorsAboutLostWindows();
    }
    void SetUp() override {
        seen.clear();
        ASSERT_TRUE(owner_ && other_) << "no X display";
    }
    static void TearDownTestSuite() {
        owner_.reset();
        other_.reset();
    }

    // A window of the owner's, gone: destroyed by the owner (a message box just closed) or by
    // another program.
    Window goneWindow(Display* destroyer) {
        const Window window = XCreateSimpleWindow(owner_.get(), DefaultRootWindow(owner_.get()), 0,
                                                  0, 10, 10, 0, 0, 0);
        XSync(owner_.get(), False);
        XDestroyWindow(destroyer, window);
        XSync(destroyer, False);
        return window;
    }

    // Kept for the whole suite: X names windows within the range of their connection, and a new
    // connection may get the range of one closed before, so the window of one test could bear
    // the name of another test's window.
    static inline DisplayHandle owner_ = openDisplay();
    static inline DisplayHandle other_ = openDisplay();
};

// What SDL does to a window of ours after it is gone: wake the event wait through it from a
// second connection, change its attributes, draw into it.
struct LateRequest {
    std::string name;
    std::function<void(Display* owner, Display* other, Window gone)> send;
    int request;
};

const std::vector<LateRequest> lateRequests = {
    {"wakeup from another connection",
     [](Display*, Display* other, Window gone) {
         XEvent wakeup{};
         wakeup.xclient.type = ClientMessage;
         wakeup.xclient.window = gone;
         wakeup.xclient.message_type = XInternAtom(other, "_SDL_WAKEUP", False);
         wakeup.xclient.format = 8;
         XSendEvent(other, gone, False, NoEventMask, &wakeup);
         XSync(other, False);
     },
     X_SendEvent},
    {"attributes changed",
     [](Display* owner, Display*, Window gone) {
         XSetWindowAttributes attributes{};
         attributes.event_mask = ExposureMask;
         XChangeWindowAttributes(owner, gone, CWEventMask, &attributes);
         XSync(owner, False);
     },
     X_ChangeWindowAttributes},
    {"drawn into",
     [](Display* owner, Display*, Window gone) {
         GC gc = XCreateGC(owner, DefaultRootWindow(owner), 0, nullptr);
         XFillRectangle(owner, gone, gc, 0, 0, 5, 5);
         XFreeGC(owner, gc);
         XSync(owner, False);
     },
     X_PolyFillRectangle},
};

TEST_F(LostWindows, ErrorsAboutAWindowOfOursThatIsGoneAreDropped) {
    for (const bool destroyedByAnotherProgram : {false, true}) {
        for (const LateRequest& late : lateRequests) {
            SCOPED_TRACE(late.name + (destroyedByAnotherProgram ? ", destroyed by another program"
                                                                : ", closed by us"));
            seen.clear();
            const Window gone = goneWindow(destroyedByAnotherProgram ? other_.get() : owner_.get());
            pellora::ui::rememberOwnWindow(gone);
            late.send(owner_.get(), other_.get(), gone);
            EXPECT_TRUE(seen.empty());
        }
    }
}

TEST_F(LostWindows, ErrorsAboutOtherWindowsReachTheHandlerBefore) {
    for (const LateRequest& late : lateRequests) {
        SCOPED_TRACE(late.name);
        seen.clear();
        late.send(owner_.get(), other_.get(), goneWindow(owner_.get()));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].request, late.request);
    }
}

// What the game asks on its own account and can do without: the focus (refused while a window
// manager has not yet made the window viewable) and the properties of windows, its own or a
// window manager's, that may be gone by the time the request arrives.
TEST_F(LostWindows, RequestsTheGameCanDoWithoutEndNothing) {
    Display* owner = owner_.get();
    const Window unmapped =
        XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 10, 10, 0, 0, 0);
    const Window foreignGone = goneWindow(other_.get());
    const Atom name = XInternAtom(owner, "WM_NAME", False);
    const struct {
        std::string name;
        std::function<void()> send;
    } requests[] = {
        {"focus on a window not viewable",
         [&] { XSetInputFocus(owner, unmapped, RevertToNone, CurrentTime); }},
        {"focus on a window that is gone",
         [&] { XSetInputFocus(owner, foreignGone, RevertToNone, CurrentTime); }},
        {"property of a window that is gone",
         [&] {
             Atom type = 0;
             int format = 0;
             unsigned long count = 0, remaining = 0;
             unsigned char* data = nullptr;
             XGetWindowProperty(owner, foreignGone, name, 0, 1, False, AnyPropertyType, &type,
                                &format, &count, &remaining, &data);
             if (data != nullptr)
                 XFree(data);
         }},
        {"property set on a window that is gone",
         [&] {
             XChangeProperty(owner, foreignGone, name, XA_STRING, 8, PropModeReplace,
                             reinterpret_cast<const unsigned char*>("x"), 1);
         }},
        {"property deleted from a window that is gone",
         [&] { XDeleteProperty(owner, foreignGone, name); }},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        seen.clear();
        request.send();
        XSync(owner, False);
        EXPECT_TRUE(seen.empty());
    }
    XDestroyWindow(owner, unmapped);
    XSync(owner, False);
}

}  // namespace
