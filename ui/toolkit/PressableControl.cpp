/*
 * Turns a left press or the Space key into one activation. tracking_ says that a press is under
 * way, pushed_ only how the control looks: moving off the control clears pushed_ and coming back
 * sets it, while tracking_ lasts until the release or a cancel.
 */
#include "ui/toolkit/PressableControl.h"

namespace pellora::ui {

void PressableControl::setPushed(bool pushed) {
    if (pushed == pushed_)
        return;
    pushed_ = pushed;
    invalidate();
}

void PressableControl::mouseDown(const MouseEvent& event) {
    if (event.button != MouseButton::Left)
        return;
    tracking_ = true;
    setPushed(true);
}

void PressableControl::mouseMove(const MouseEvent& event) {
    if (tracking_)
        setPushed(Rect{0, 0, width(), height()}.contains(event.position));
}

void PressableControl::mouseUp(const MouseEvent& event) {
    if (event.button != MouseButton::Left || !tracking_)
        return;
    tracking_ = false;
    setPushed(false);
    // The release's own position decides, not pushed_, which reflects the last move.
    if (Rect{0, 0, width(), height()}.contains(event.position))
        activate();
}

void PressableControl::mouseCaptureLost() {
    tracking_ = false;
    setPushed(false);
}

void PressableControl::keyDown(const KeyEvent& event) {
    if (event.key != Key::Space)
        return;
    tracking_ = true;
    setPushed(true);
}

void PressableControl::keyUp(const KeyEvent& event) {
    if (event.key != Key::Space || !tracking_)
        return;
    tracking_ = false;
    setPushed(false);
    activate();
}

void PressableControl::focusChanged(bool focused) {
    focused_ = focused;
    // Ends a held press, so a Space release that arrives later does not activate.
    if (!focused && tracking_)
        mouseCaptureLost();
    invalidate();
}

}  // namespace pellora::ui
