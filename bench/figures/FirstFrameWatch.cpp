// Starts a program and reports how long after its start its window first showed a complete
// frame, as the X server holds it.
//
// Before the program starts, the watcher asks the server for every top-level window created
// from then on and follows each with the DAMAGE extension, which reports drawing by any client.
// After each report it reads the window's pixels back and notes the time and a hash of them.
// Once nothing has been drawn for SETTLE_MS, the window's pixels are the settled frame; the first
// complete frame is the earliest reading equal to it. So a window first shown blank or half
// painted does not count until every pixel is as the program leaves it, and no knowledge of
// what the program draws is needed: the same rule measures the game and a bare SDL window.
//
// Prints "PID WINDOW FIRST_FRAME_MS CPU_MS" as soon as that is known, CPU_MS being the time the
// program has spent on the CPU so far, in all its threads, ended ones included; then waits for the program to end
// and exits with its exit code. Ending the watcher ends the program. Exits 1, ending the program,
// when no window settled within the time limit.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr double TimeLimitMs = 30000;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Reading {
    double ms;
    std::uint64_t hash;
};

struct WatchedWindow {
    ::Window id;
    Damage damage;
    int width;
    int height;
    std::vector<Reading> readings;
};

// A window read back while it is being unmapped or destroyed fails; that reading is skipped.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// FNV-1a over the pixel rows (their padding left out).
std::optional<std::uint64_t> pixelHash(Display* display, const WatchedWindow& window) {
    XImage* image = XGetImage(display, window.id, 0, 0, static_cast<unsigned>(window.width),
                              static_cast<unsigned>(window.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return std::nullopt;
    std::uint64_t hash = 14695981039346656037ull;
    const int rowBytes = image->width * image->bits_per_pixel / 8;
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                          static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < rowBytes; ++x)
            hash = (hash ^ row[x]) * 1099511628211ull;
    }
    XDestroyImage(image);
    return hash;
}

pid_t startProgram(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Whatever the program prints goes to stderr: stdout carries only the result.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

class Watcher {
  public:
    Watcher(Display* display, int damageEvents) : display_(display), damageEvents_(damageEvents) {}

    void handle(const XEvent& event, double at) {
        if (event.type == CreateNotify) {
            const XCreateWindowEvent& created = event.xcreatewindow;
            windows_.push_back({created.window,
                                XDamageCreate(display_, created.window, XDamageReportNonEmpty),
                                created.width,
                                created.height,
                                {}});
        } else if (event.type == ConfigureNotify) {
            if (WatchedWindow* w = find(event.xconfigure.window)) {
                w->width = event.xconfigure.width;
                w->height = event.xconfigure.height;
            }
        } else if (event.type == damageEvents_ + XDamageNotify) {
            const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (WatchedWindow* w = find(damaged.drawable)) {
                XDamageSubtract(display_, w->damage, None, None);
                if (const auto hash = pixelHash(display_, *w)) {
                    w->readings.push_back({at, *hash});
                    lastDrawing_ = at;
                }
            }
        }
    }

    // When the last drawing is at least `settleMs` old.
    bool settled(double now, double settleMs) const {
        return lastDrawing_ && now - *lastDrawing_ >= settleMs;
    }
    double settleWaitMs(double now, double settleMs) const {
        return lastDrawing_ ? std::max(0.0, settleMs - (now - *lastDrawing_)) : 100.0;
    }

    // The drawn window (the first one, should the program have drawn into more) and the time of
    // its first reading that equals its settled pixels.
    std::optional<std::pair<::Window, double>> firstCompleteFrame() const {
        const auto drawn = std::find_if(windows_.begin(), windows_.end(),
                                        [](const WatchedWindow& w) { return !w.readings.empty(); });
        if (drawn == windows_.end())
            return std::nullopt;
        const auto settledHash = pixelHash(display_, *drawn);
        if (!settledHash)
            return std::nullopt;
        for (const Reading& reading : drawn->readings)
            if (reading.hash == *settledHash)
                return std::make_pair(drawn->id, reading.ms);
        return std::nullopt;
    }

  private:
    WatchedWindow* find(::Window id) {
        const auto found = std::find_if(windows_.begin(), windows_.end(),
                                        [id](const WatchedWindow& w) { return w.id == id; });
        return found == windows_.end() ? nullptr : &*found;
    }

    Display* display_;
    int damageEvents_;
    std::vector<WatchedWindow> windows_;
    std::optional<double> lastDrawing_;
};

// The CPU time of the whole process: unlike the threads' own figures under /proc, it keeps the
// time of threads that have ended.
double cpuMs(pid_t pid) {
    clockid_t clock;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return -1;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame_watch SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const double settleMs = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame_watch: cannot open the display\n");
        return 1;
    }
    int damageEvents = 0, damageErrors = 0;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "first_frame_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = startProgram(argv + 2);
    Watcher watcher(display, damageEvents);
    const auto giveUp = [&](const char* why) {
        std::fprintf(stderr, "first_frame_watch: %s\n", why);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return 1;
    };
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            watcher.handle(event, nowMs() - start);
        }
        const double now = nowMs() - start;
        if (watcher.settled(now, settleMs))
            break;
        if (now > TimeLimitMs)
            return giveUp("no window settled in time");
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "first_frame_watch: the program ended before it settled\n");
            return 1;
        }
        poll(&connection, 1, static_cast<int>(watcher.settleWaitMs(now, settleMs)) + 1);
    }
    const auto frame = watcher.firstCompleteFrame();
    if (!frame)
        return giveUp("the settled window could not be read back");
    std::printf("%d %lu %.1f %.1f\n", static_cast<int>(pid), frame->first, frame->second,
                cpuMs(pid));
    std::fflush(stdout);
    XCloseDisplay(display);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
