#pragma once

#include <functional>
#include <vector>

#include "ui/toolkit/Control.h"

namespace pellora::ui {

// The keyboard focus of one window: which control holds it and where Tab and the arrow keys
// move it. Only controls with a window of their own take part, walked depth first by tab order
// within each parent. The focused control stays recorded while the window has no focus, and
// gets the focus back when the window does.
class FocusChain {
  public:
    // `focusReceived` runs whenever the focus enters the window or moves within it while the
    // window has it, so that the application can tell which window is active.
    FocusChain(Control& root, std::function<void()> focusReceived);

    bool windowFocused() const { return windowFocused_; }
    Control* focused() const { return focused_; }
    // Every control that stacks above plain ones, depth first by tab order within each parent.
    std::vector<Control*> tabOrder() const;

    // Moves the focus to `control` if it can take it.
    void setFocused(Control& control);
    // The window received or lost the focus. Entering the first time (or when the recorded
    // control can no longer take the focus) gives it to the first tab stop.
    void windowFocusIn();
    void windowFocusOut();
    // Tab and Shift+Tab walk every tab stop of the window; the arrow keys only the focused
    // control's siblings. Returns whether the key was one of these.
    bool navigate(const KeyEvent& key);
    // `control` is about to be hidden, disabled or destroyed: a focus on it or below it moves on.
    void controlLost(const Control& control);

  private:
    void moveFocus(bool forward);
    void moveFocusAmongSiblings(bool forward);

    Control* root_;
    std::function<void()> focusReceived_;
    Control* focused_ = nullptr;
    bool windowFocused_ = false;
};

}  // namespace pellora::ui
