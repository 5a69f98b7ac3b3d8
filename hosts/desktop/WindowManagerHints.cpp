#include "hosts/desktop/WindowManagerHints.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace pellora::ui {

namespace {

struct X11Window {
    Display* display;
    ::Window window;
};

std::optional<X11Window> x11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The 32-bit values of a window's property of that type; none when it is unset or the window is
// gone (the error about a gone window ends nothing: see LostWindows).
std::vector<unsigned long> property(Display* display, ::Window window, const char* name,
                                    Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atom(display, name), 0, 1024, False, type, &actualType,
                           &format, &count, &remaining, &data) != Success ||
        data == nullptr)
        return {};
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (actualType != type || format != 32)
        return {};
    // Xlib hands 32-bit values over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    return {values, values + count};
}

// The window manager's check window, if one runs: the root names it and it names itself, so a
// window left behind by a window manager that crashed does not count.
bool checkWindowPresent(Display* display) {
    const ::Window root = DefaultRootWindow(display);
    const auto named = property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (named.size() != 1)
        return false;
    const auto itself = property(display, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return itself.size() == 1 && itself[0] == named[0];
}

bool windowManagerSupports(Display* display, const char* hint) {
    const auto supported = property(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
    return std::find(supported.begin(), supported.end(), atom(display, hint)) != supported.end();
}

void sendToRoot(Display* display, ::Window window, const char* message,
                std::initializer_list<long> data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, message);
    event.xclient.format = 32;
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &event);
    XFlush(display);
}

// A box is neither minimised nor maximised on its own: it stands and falls with the window it
// blocks. SDL's Motif hints name the frame's decorations alone, which leaves window managers
// offering every function; these name the functions as well (and the same decorations: a title
// with its menu and a border, but no buttons for what is not offered).
void offerOnlyMoveAndClose(Display* display, ::Window window) {
    constexpr long FunctionsGiven = 1L << 0, DecorationsGiven = 1L << 1;
    constexpr long FunctionMove = 1L << 2, FunctionClose = 1L << 5;
    constexpr long DecorateBorder = 1L << 1, DecorateTitle = 1L << 3, DecorateMenu = 1L << 4;
    // flags, functions, decorations, input mode, status.
    const long hints[5] = {FunctionsGiven | DecorationsGiven, FunctionMove | FunctionClose,
                           DecorateBorder | DecorateTitle | DecorateMenu, 0, 0};
    const Atom motif = atom(display, "_MOTIF_WM_HINTS");
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

// The server time of the player's last key or button press in our windows, and the latest
// server time of any event: X times are the server's, so only events tell them.
std::atomic<Time> lastUserTime{0};
std::atomic<Time> lastServerTime{0};

void noteTime(std::atomic<Time>& latest, Time time) {
    // Server time wraps after 49 days; the latest event's time is the one to keep.
    latest.store(time, std::memory_order_relaxed);
}

// A window manager answers a request for the frame at once; one that does not answer within this
// time is taken to draw no frame we could know of.
constexpr std::chrono::milliseconds FrameAnswerTime{250};

}  // namespace

bool windowManagerRuns(SDL_Window* window) {
    const auto x = x11WindowOf(window);
    return x && checkWindowPresent(x->display);
}

void markAsModalDialog(SDL_Window* window) {
    const auto x = x11WindowOf(window);
    if (!x)
        return;
    const Atom type = atom(x->display, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
    const Atom state = atom(x->display, "_NET_WM_STATE_MODAL");
    XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_STATE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&state), 1);
    offerOnlyMoveAndClose(x->display, x->window);
    XFlush(x->display);
}

std::optional<FrameExtents> frameExtents(SDL_Window* window) {
    const auto x = x11WindowOf(window);
    if (!x || !checkWindowPresent(x->display) ||
        !windowManagerSupports(x->display, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    sendToRoot(x->display, x->window, "_NET_REQUEST_FRAME_EXTENTS", {});
    // The answer is a property change, which wakes the wait below; the events read meanwhile stay
    // queued for SDL.
    const auto deadline = std::chrono::steady_clock::now() + FrameAnswerTime;
    for (;;) {
        XSync(x->display, False);
        const auto extents = property(x->display, x->window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (extents.size() == 4)
            return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                                static_cast<int>(extents[2]), static_cast<int>(extents[3])};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd connection{ConnectionNumber(x->display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
        XEventsQueued(x->display, QueuedAfterReading);
    }
}

void moveFrameTo(SDL_Window* window, Point topLeft) {
    if (const auto x = x11WindowOf(window)) {
        // Our windows keep X's default gravity, by which a window manager puts the frame's
        // corner where the window is asked to go.
        XMoveWindow(x->display, x->window, topLeft.x, topLeft.y);
        XFlush(x->display);
    }
}

void announceUserTime(SDL_Window* window) {
    const auto x = x11WindowOf(window);
    const Time time = lastUserTime.load(std::memory_order_relaxed);
    if (!x || time == 0)
        return;
    const long value = static_cast<long>(time);
    XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_USER_TIME"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(x->display);
}

void askToActivate(SDL_Window* window) {
    const auto x = x11WindowOf(window);
    if (!x)
        return;
    Time time = lastUserTime.load(std::memory_order_relaxed);
    if (time == 0)
        time = lastServerTime.load(std::memory_order_relaxed);
    // A request without a time is a buggy client's to a window manager; with no event seen yet
    // there is nothing to ask with.
    if (time == 0)
        return;
    constexpr long FromApplication = 1;
    sendToRoot(x->display, x->window, "_NET_ACTIVE_WINDOW",
               {FromApplication, static_cast<long>(time), 0});
}

void mapRaised(SDL_Window* window) {
    if (const auto x = x11WindowOf(window)) {
        XMapRaised(x->display, x->window);
        XFlush(x->display);
    }
}

void noteEventTime(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    switch (x.type) {
        case KeyPress:
        case KeyRelease:
            noteTime(lastUserTime, x.xkey.time);
            noteTime(lastServerTime, x.xkey.time);
            break;
        case ButtonPress:
        case ButtonRelease:
            noteTime(lastUserTime, x.xbutton.time);
            noteTime(lastServerTime, x.xbutton.time);
            break;
        case MotionNotify:
            noteTime(lastServerTime, x.xmotion.time);
            break;
        case EnterNotify:
        case LeaveNotify:
            noteTime(lastServerTime, x.xcrossing.time);
            break;
        case PropertyNotify:
            noteTime(lastServerTime, x.xproperty.time);
            break;
        default:
            break;
    }
}

}  // namespace pellora::ui
