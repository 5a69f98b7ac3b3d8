/*
 * Keeps one focused control per window and works out where it moves next. The order is rebuilt
 * from the tree on every move, so changes to tab order, visibility or enabling need no notice
 * here. Explicit requests and key moves end in setFocused, which notifies the controls only while
 * the window has the focus; entering the window and losing a control change the record themselves.
 */
#include "ui/toolkit/FocusChain.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pellora::ui {

namespace {

std::vector<Control*> stackedChildrenByTabOrder(const Control& parent) {
    std::vector<Control*> result;
    for (Control* c : parent.children())
        if (c->stacksAbovePlainControls())
            result.push_back(c);
    // The sort must be stable: siblings with equal tab orders keep their creation order.
    std::stable_sort(result.begin(), result.end(), [](const Control* a, const Control* b) {
        return a->tabOrder() < b->tabOrder();
    });
    return result;
}

// A parent precedes its descendants. Controls that cannot take the focus are listed too, since a
// panel that is no tab stop may contain some; cycle filters them out.
void collectTabOrder(const Control& parent, std::vector<Control*>& out) {
    for (Control* c : stackedChildrenByTabOrder(parent)) {
        out.push_back(c);
        collectTabOrder(*c, out);
    }
}

// The next (or previous) focusable entry of `list` after `current`, wrapping around; the first
// (or last) one when `current` is not in the list.
Control* cycle(const std::vector<Control*>& list, const Control* current, bool forward) {
    std::vector<Control*> stops;
    std::copy_if(list.begin(), list.end(), std::back_inserter(stops),
                 [](const Control* c) { return c->canFocus(); });
    if (stops.empty())
        return nullptr;
    const auto at = std::find(stops.begin(), stops.end(), current);
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    // This also catches a current control that can no longer take the focus, as it was filtered
    // out above.
    if (at == stops.end())
        return forward ? stops.front() : stops.back();
    const std::ptrdiff_t i = at - stops.begin();
    // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from being
    // negative: from index 0 of 3, (0 + 2) % 3 = 2, the last stop.
    return stops[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}

}  // namespace

FocusChain::FocusChain(Control& root, std::function<void()> focusReceived)
    : root_(&root), focusReceived_(std::move(focusReceived)) {}

std::vector<Control*> FocusChain::tabOrder() const {
    std::vector<Control*> list;
    collectTabOrder(*root_, list);
    return list;
}

void FocusChain::setFocused(Control& control) {
    if (!control.isWithin(*root_) || !control.canFocus())
        return;
    if (&control == focused_)
        return;
    // The record changes before either control is told, so a handler that asks for the focused
    // control gets the new one. Without window focus only the record changes, and windowFocusIn
    // tells the control later.
    Control* before = std::exchange(focused_, &control);
    if (!windowFocused_)
        return;
    if (before != nullptr)
        before->focusChanged(false);
    control.focusChanged(true);
    focusReceived_();
}

void FocusChain::moveFocus(bool forward) {
    if (Control* next = cycle(tabOrder(), focused_, forward); next != nullptr)
        setFocused(*next);
}

void FocusChain::moveFocusAmongSiblings(bool forward) {
    if (focused_ == nullptr || focused_->parent() == nullptr)
        return;
    const std::vector<Control*> siblings = stackedChildrenByTabOrder(*focused_->parent());
    if (Control* next = cycle(siblings, focused_, forward); next != nullptr)
        setFocused(*next);
}

void FocusChain::windowFocusIn() {
    if (windowFocused_)
        return;
    windowFocused_ = true;
    // No current control is passed, so cycle returns the first tab stop, or null when there is
    // none.
    if (focused_ == nullptr || !focused_->canFocus())
        focused_ = cycle(tabOrder(), nullptr, true);
    if (focused_ != nullptr)
        focused_->focusChanged(true);
    focusReceived_();
}

void FocusChain::windowFocusOut() {
    if (!windowFocused_)
        return;
    windowFocused_ = false;
    if (focused_ != nullptr)
        focused_->focusChanged(false);
}

bool FocusChain::navigate(const KeyEvent& key) {
    switch (key.key) {
        case Key::Tab:
            moveFocus(!key.shift);
            return true;
        case Key::Left:
        case Key::Up:
            // Arrow keys count as handled even when there is no sibling to move to, so they never
            // reach the focused control.
            moveFocusAmongSiblings(false);
            return true;
        case Key::Right:
        case Key::Down:
            moveFocusAmongSiblings(true);
            return true;
        default:
            return false;
    }
}

void FocusChain::controlLost(const Control& control) {
    if (focused_ == nullptr || !focused_->isWithin(control))
        return;
    // Clearing the record first makes moveFocus start from the first tab stop, not from the lost
    // control's neighbour. If the window has no focus, the record stays empty until windowFocusIn
    // picks a control.
    Control* before = std::exchange(focused_, nullptr);
    if (windowFocused_) {
        before->focusChanged(false);
        moveFocus(true);
    }
}

}  // namespace pellora::ui
