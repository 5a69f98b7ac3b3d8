#pragma once

#include <exception>
#include <functional>
#include <string>

namespace pellora::ui {

class Form;

// The one application object: its title, which top-level window has the keyboard focus, and
// where errors that escape an event handler go. It needs no display, so tests make their own.
class Application {
  public:
    explicit Application(std::string title);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& title() const { return title_; }

    // The top-level window that last received the keyboard focus through the toolkit.
    Form* focusedWindow() const { return focusedWindow_; }
    // A window or one of its controls received the keyboard focus. Unless it already is the
    // focused window, it becomes the focused window and is then activated. Activation handlers
    // may throw; the window stays focused.
    void windowReceivedFocus(Form& window);
    // Makes `window` the focused window again with no activation: a modal box does this as it
    // closes, for the window that was focused when it opened.
    void restoreFocusedWindow(Form* window) { focusedWindow_ = window; }
    // Called as a window goes away, so that it is never referred to again.
    void forgetWindow(const Form& window);

    using ErrorReporter = std::function<void(const std::exception&)>;
    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }
    // Hands an error that escaped a handler to the reporter. An error that is no
    // std::exception is reported as "Unknown error". Errors of the reporter itself are written
    // to standard error, as there is nowhere else left to show them.
    void reportError(const std::exception_ptr& error) noexcept;

  private:
    std::string title_;
    Form* focusedWindow_ = nullptr;
    ErrorReporter reporter_;
};

}  // namespace pellora::ui
