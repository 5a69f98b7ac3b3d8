#pragma once

#include <functional>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::ui {

class FocusChain;

// Takes a window's mouse events to its controls. A press goes to the control under the
// pointer; a left press captures the pointer, so that its moves and its release reach that
// control wherever the pointer goes. Without a capture, the control under the pointer is the
// hovered one and hears when the pointer enters and leaves it.
class MouseRouter {
  public:
    // `controlAt` finds the control at a window point; a left press on a control that takes
    // the focus on a click moves `focus` to it.
    MouseRouter(std::function<Control*(Point windowPoint)> controlAt, FocusChain& focus);

    Control* captureHolder() const { return capture_; }
    Control* hovered() const { return hovered_; }

    void mouseDown(const events::MouseDown& e);
    void mouseUp(const events::MouseUp& e);
    void mouseMove(Point windowPoint);
    void pointerLeft();
    // Ends a left-button capture without a release: the holder is told and springs back.
    void cancelCapture();
    // `control` is about to be hidden, disabled or destroyed: a capture or hover on it or below
    // it ends.
    void controlLost(const Control& control);

  private:
    // Hovers what is under the pointer now, unless a capture holds the pointer.
    void updateHover();

    std::function<Control*(Point)> controlAt_;
    FocusChain* focus_;
    Control* capture_ = nullptr;
    Control* hovered_ = nullptr;
    Point pointer_;
    bool pointerInside_ = false;
};

}  // namespace pellora::ui
