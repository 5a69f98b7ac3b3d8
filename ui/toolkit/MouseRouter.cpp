/*
 * Turns window-level mouse events into calls on single controls, with positions made relative to
 * the receiver. While capture_ is set, updateHover does nothing, so hovered_ keeps its old value
 * until the capture ends. A release or a cancel therefore clears capture_ first and calls
 * updateHover last, which catches up from the stored pointer_ and pointerInside_.
 */
#include "ui/toolkit/MouseRouter.h"

#include <utility>

#include "ui/toolkit/FocusChain.h"

namespace pellora::ui {

namespace {

// A control whose window rectangle starts at (100, 40) gets the window point (110, 45) as (10, 5).
// Under a capture the result can be negative or lie beyond the control's size.
MouseEvent localEvent(const Control& to, Point windowPoint, MouseButton button,
                      bool doubleClick = false) {
    const Rect at = to.windowRect();
    return {{windowPoint.x - at.left, windowPoint.y - at.top}, button, doubleClick};
}

}  // namespace

MouseRouter::MouseRouter(std::function<Control*(Point windowPoint)> controlAt, FocusChain& focus)
    : controlAt_(std::move(controlAt)), focus_(&focus) {}

void MouseRouter::mouseDown(const events::MouseDown& e) {
    pointer_ = e.position;
    pointerInside_ = true;
    updateHover();
    Control* target = capture_ != nullptr ? capture_ : controlAt_(e.position);
    if (target == nullptr)
        return;
    // Another button pressed during a left capture still goes to the holder, but neither captures
    // again nor moves the focus.
    if (e.button == MouseButton::Left && capture_ == nullptr) {
        capture_ = target;
        if (target->takesFocusOnClick())
            focus_->setFocused(*target);
    }
    target->mouseDown(localEvent(*target, e.position, e.button, e.doubleClick));
}

void MouseRouter::mouseUp(const events::MouseUp& e) {
    pointer_ = e.position;
    if (capture_ != nullptr && e.button == MouseButton::Left) {
        // The capture is dropped before the handler runs, so captureHolder() is already null
        // inside it. Hover is brought up to date even when the handler throws.
        Control* holder = std::exchange(capture_, nullptr);
        try {
            holder->mouseUp(localEvent(*holder, e.position, e.button));
        } catch (...) {
            updateHover();
            throw;
        }
        updateHover();
        return;
    }
    Control* target = capture_ != nullptr ? capture_ : controlAt_(e.position);
    if (target != nullptr)
        target->mouseUp(localEvent(*target, e.position, e.button));
}

void MouseRouter::mouseMove(Point windowPoint) {
    pointer_ = windowPoint;
    pointerInside_ = true;
    if (capture_ != nullptr) {
        capture_->mouseMove(localEvent(*capture_, windowPoint, MouseButton::Left));
        return;
    }
    updateHover();
    if (hovered_ != nullptr)
        hovered_->mouseMove(localEvent(*hovered_, windowPoint, MouseButton::Left));
}

void MouseRouter::pointerLeft() {
    pointerInside_ = false;
    updateHover();
}

void MouseRouter::updateHover() {
    if (capture_ != nullptr)
        return;
    Control* now = pointerInside_ ? controlAt_(pointer_) : nullptr;
    if (now == hovered_)
        return;
    // hovered_ changes before either callback, so code run from mouseLeave already sees the new
    // control.
    Control* before = std::exchange(hovered_, now);
    if (before != nullptr)
        before->mouseLeave();
    if (now != nullptr)
        now->mouseEnter();
}

void MouseRouter::cancelCapture() {
    if (Control* holder = std::exchange(capture_, nullptr); holder != nullptr) {
        holder->mouseCaptureLost();
        updateHover();
    }
}

void MouseRouter::controlLost(const Control& control) {
    // Each pointer is cleared before its callback. No new hover is looked up, because controlAt_
    // might still return the control that is going away.
    if (capture_ != nullptr && capture_->isWithin(control))
        std::exchange(capture_, nullptr)->mouseCaptureLost();
    if (hovered_ != nullptr && hovered_->isWithin(control))
        std::exchange(hovered_, nullptr)->mouseLeave();
}

}  // namespace pellora::ui
