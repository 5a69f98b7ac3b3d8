/*
 * Turns mouse, Space and shortcut input into one activate call per completed press. holder_ names
 * the input that owns the press, mayClick_ says whether a mouse release may click, and pressed_ is
 * only the look, so the look can change without ending the press. A release clears this state
 * before it activates, except that with clickWhilePressed the look stays down until the handler is
 * done.
 */
#include "ui/toolkit/controls/PressableControl.h"

#include <utility>

#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

PressableControl::PressableControl(std::string name, PressRules rules)
    : Control(std::move(name)), rules_(rules) {}

void PressableControl::setPressed(bool pressed) {
    if (assignIfChanged(pressed_, pressed))
        invalidate();
}

void PressableControl::endPress() {
    holder_ = Holder::None;
    mayClick_ = false;
    setPressed(false);
}

void PressableControl::dropPress() {
    holder_ = Holder::None;
    mayClick_ = false;
    pressed_ = false;
}

void PressableControl::activate() {
    if (onClick)
        onClick();
}

void PressableControl::activateWhilePressed() {
    // The handler may take a while (a deal loads a picture): show the pressed look first. The
    // look returns to up afterwards even when the handler fails.
    repaintNow();
    struct ReleaseAfterwards {
        PressableControl& control;
        ~ReleaseAfterwards() { control.setPressed(false); }
    } release{*this};
    activate();
}

void PressableControl::mouseDown(const MouseEvent& event) {
    if (!enabled())
        return;
    if (event.button == MouseButton::Left) {
        holder_ = Holder::Mouse;
        // Without doubleClickClicksTwice the second press still shows the pressed look, but its
        // release does not click.
        mayClick_ = rules_.doubleClickClicksTwice || !event.doubleClick;
        setPressed(true);
    } else if (rules_.everyMouseButtonPresses) {
        // holder_ is left alone: if the left button is still held, its release ends the press as
        // usual but no longer clicks.
        mayClick_ = false;
        setPressed(true);
    }
}

void PressableControl::mouseMove(const MouseEvent& event) {
    // Only the look changes here, so a pointer that leaves and comes back before the release still
    // clicks.
    if (holder_ == Holder::Mouse && rules_.lookFollowsPointer)
        setPressed(Rect{0, 0, width(), height()}.contains(event.position));
}

void PressableControl::mouseUp(const MouseEvent& event) {
    if (!enabled())
        return;
    if (event.button != MouseButton::Left || holder_ != Holder::Mouse) {
        // A release that ends no left press still lets go of a look shown for any button.
        if (rules_.everyMouseButtonPresses)
            setPressed(false);
        return;
    }
    // Worked out before mayClick_ is reset below.
    const bool clicks = mayClick_ && Rect{0, 0, width(), height()}.contains(event.position);
    holder_ = Holder::None;
    mayClick_ = false;
    if (clicks && rules_.clickWhilePressed) {
        activateWhilePressed();
        return;
    }
    setPressed(false);
    if (clicks)
        activate();
}

void PressableControl::mouseCaptureLost() {
    // Only a mouse press loses its holder; a Space or shortcut press still clicks when its key is
    // released.
    if (holder_ == Holder::Mouse)
        holder_ = Holder::None;
    mayClick_ = false;
    setPressed(false);
}

void PressableControl::keyDown(const KeyEvent& event) {
    if (event.key != Key::Space || !enabled())
        return;
    holder_ = Holder::Space;
    setPressed(true);
}

void PressableControl::keyUp(const KeyEvent& event) {
    if (event.key != Key::Space || holder_ != Holder::Space || !enabled())
        return;
    endPress();
    activate();
}

bool PressableControl::pressByKey() {
    if (!enabled() || holder_ != Holder::None)
        return false;
    holder_ = Holder::Shortcut;
    setPressed(true);
    return true;
}

void PressableControl::releaseKeyPress() {
    // The press may have ended in the meantime, for instance because the control was disabled; the
    // key's release then does not click.
    if (holder_ != Holder::Shortcut)
        return;
    endPress();
    activate();
}

void PressableControl::cancelKeyPress() {
    if (holder_ == Holder::Shortcut)
        endPress();
}

void PressableControl::focusChanged(bool focused) {
    focused_ = focused;
    // The key-up of a Space press now goes elsewhere and must not click this control later.
    if (!focused &&
        (holder_ == Holder::Space || (holder_ == Holder::Mouse && rules_.focusLossEndsMousePress)))
        endPress();
    invalidate();
}

void PressableControl::enabledChanged() {
    dropPress();
    invalidate();
}

}  // namespace pellora::ui
