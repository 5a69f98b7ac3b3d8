#pragma once

#include <string>

#include "ui/toolkit/Control.h"

namespace pellora::ui {

// A control with a window of its own that the player presses: a left press and release on it,
// or Space while it has the focus, activates it. It looks pushed while the press is held and
// the pointer (or the key) is on it; losing the capture or the focus cancels the press.
class PressableControl : public Control {
  public:
    using Control::Control;

    bool hasOwnWindow() const override { return true; }
    bool takesFocusOnClick() const override { return true; }

    bool pushed() const { return pushed_; }
    bool focused() const { return focused_; }

    void mouseDown(const MouseEvent& event) override;
    void mouseMove(const MouseEvent& event) override;
    void mouseUp(const MouseEvent& event) override;
    void mouseCaptureLost() override;
    void keyDown(const KeyEvent& event) override;
    void keyUp(const KeyEvent& event) override;
    void focusChanged(bool focused) override;

  protected:
    // A completed press: a click for a button, a toggle for a check box.
    virtual void activate() = 0;

  private:
    void setPushed(bool pushed);

    bool focused_ = false;
    bool tracking_ = false;  // a left press or Space is held
    bool pushed_ = false;    // the control shows pressed
};

}  // namespace pellora::ui
