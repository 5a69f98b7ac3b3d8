/*
 * Tracks which top-level window has the focus and passes escaped errors to the installed reporter,
 * or to standard error when there is none. Windows are held by plain pointer, so one that goes
 * away must be forgotten first.
 */
#include "ui/toolkit/Application.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "ui/toolkit/Form.h"

namespace pellora::ui {

Application::Application(std::string title) : title_(std::move(title)) {}

void Application::windowReceivedFocus(Form& window) {
    if (focusedWindow_ == &window)
        return;
    // Set before activation, so a repeated focus report from within a handler returns at the check
    // above.
    focusedWindow_ = &window;
    window.activated();
}

void Application::forgetWindow(const Form& window) {
    if (focusedWindow_ == &window)
        focusedWindow_ = nullptr;
}

void Application::reportError(const std::exception_ptr& error) noexcept {
    // The outer block catches what the reporter throws from the inner handlers, which their
    // sibling handlers cannot.
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (reporter_)
                reporter_(e);
            else
                std::fprintf(stderr, "%s: %s\n", title_.c_str(), e.what());
        } catch (...) {
            const std::runtime_error unknown("Unknown error");
            if (reporter_)
                reporter_(unknown);
            else
                std::fprintf(stderr, "%s: %s\n", title_.c_str(), unknown.what());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: error while reporting an error: %s\n", title_.c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: error while reporting an error\n", title_.c_str());
    }
}

}  // namespace pellora::ui
