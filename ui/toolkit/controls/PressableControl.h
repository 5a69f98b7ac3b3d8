#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/Control.h"

namespace pellora::ui {

// How a pressable control answers the mouse, where its kinds differ. The rest is common: a left
// press released over the control clicks it, Space pressed and released while it has the
// focus clicks it after the look is up again, and losing the focus ends a Space press.
struct PressRules {
    // Right and middle presses show the pressed look too; only a left press can click.
    bool everyMouseButtonPresses = false;
    // While a left press is held, the look follows whether the pointer is over the control.
    bool lookFollowsPointer = true;
    // The second press of a double click clicks again; otherwise a double click is one click.
    bool doubleClickClicksTwice = true;
    // A mouse click runs while the control still looks pressed; otherwise the look is up first.
    bool clickWhilePressed = false;
    // Losing the keyboard focus also ends a mouse press, not only a Space press.
    bool focusLossEndsMousePress = true;
};

// A control that the user presses and releases to click: the speed button, the check box, the
// push button, and buttons built on it elsewhere. It keeps the pressed look, which of the mouse,
// the Space key or a shortcut key holds the press, and the keyboard focus flag. A disabled control
// takes no input, and disabling it drops a press in progress.
class PressableControl : public Control {
  public:
    PressableControl(std::string name, PressRules rules);

    // Runs on every click.
    std::function<void()> onClick;

    bool pressed() const { return pressed_; }
    bool focused() const { return focused_; }

    void mouseDown(const MouseEvent& event) override;
    void mouseMove(const MouseEvent& event) override;
    void mouseUp(const MouseEvent& event) override;
    void mouseCaptureLost() override;
    void keyDown(const KeyEvent& event) override;
    void keyUp(const KeyEvent& event) override;
    void focusChanged(bool focused) override;

    // A key of the window's own (a shortcut) pressing the control, wherever the focus is: it
    // looks pressed until the key is released, which clicks it, or the press is called off.
    // False when the control takes no press now (disabled, or already held).
    bool pressByKey();
    void releaseKeyPress();
    void cancelKeyPress();

  protected:
    // A completed press. Runs onClick; a check box toggles first.
    virtual void activate();
    void enabledChanged() override;
    // Forgets a press in progress without a repaint, for a caller that repaints anyway.
    void dropPress();

  private:
    enum class Holder { None, Mouse, Space, Shortcut };
    void setPressed(bool pressed);
    void endPress();
    void activateWhilePressed();

    PressRules rules_;
    Holder holder_ = Holder::None;
    bool mayClick_ = false;  // the held left press would click if released over the control
    bool pressed_ = false;   // the control looks pressed
    bool focused_ = false;
};

}  // namespace pellora::ui
