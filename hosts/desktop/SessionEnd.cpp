#include "hosts/desktop/SessionEnd.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>
#include <utility>

namespace pellora::ui {

namespace {

void terminateInstead(int) {
    // kill() may be called in a signal handler; SDL's own handler of SIGTERM does the rest.
    ::kill(::getpid(), SIGTERM);
}

// Any thread may be the first to find the connection broken, and Xlib ends the process as soon
// as the handler returns: a second thread waits for the lock until the first has said the last
// words.
std::mutex lastWordsLock;
std::function<void()> lastWordsBeforeLoss;
XIOErrorHandler previousIOErrorHandler = nullptr;

int sayLastWords(Display* display) {
    {
        const std::scoped_lock lock(lastWordsLock);
        if (lastWordsBeforeLoss)
            std::exchange(lastWordsBeforeLoss, nullptr)();
    }
    return previousIOErrorHandler != nullptr ? previousIOErrorHandler(display) : 0;
}

}  // namespace

void quitOnHangUp() {
    struct sigaction action {};
    action.sa_handler = terminateInstead;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGHUP, &action, nullptr);
}

BeforeLosingTheDisplay::BeforeLosingTheDisplay(std::function<void()> lastWords) {
    const std::scoped_lock lock(lastWordsLock);
    lastWordsBeforeLoss = std::move(lastWords);
    const XIOErrorHandler previous = XSetIOErrorHandler(sayLastWords);
    if (previous != sayLastWords)
        previousIOErrorHandler = previous;
}

BeforeLosingTheDisplay::~BeforeLosingTheDisplay() {
    const std::scoped_lock lock(lastWordsLock);
    lastWordsBeforeLoss = nullptr;
}

}  // namespace pellora::ui
