#include "ui/toolkit/Control.h"

#include <algorithm>
#include <utility>

namespace pellora::ui {

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() {
    if (parent_ != nullptr) {
        tellRootLost();
        std::erase(parent_->children_, this);
    }
    for (Control* child : children_)
        child->parent_ = nullptr;
}

void Control::setParent(Control& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    if (align_ != Align::None)
        alignParent();
}

std::vector<Control*> Control::childrenInStackingOrder() const {
    std::vector<Control*> order;
    order.reserve(children_.size());
    for (Control* c : children_) {
        if (!c->hasOwnWindow())
            order.push_back(c);
    }
    for (Control* c : children_) {
        if (c->hasOwnWindow())
            order.push_back(c);
    }
    return order;
}

void Control::setBounds(const Rect& bounds) {
    if (bounds == bounds_)
        return;
    const Rect old = bounds_;
    const Rect oldOnWindow = windowRect();
    bounds_ = bounds;
    if (showing())
        invalidateRect(oldOnWindow);
    invalidate();
    if (old.width != bounds.width || old.height != bounds.height)
        alignChildren();
    boundsChanged(old);
    if (align_ != Align::None)
        alignParent();
}

void Control::setAlign(Align align) {
    if (align == align_)
        return;
    align_ = align;
    alignParent();
}

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    // Invalidate while showing, so that hiding repaints what the control covered.
    if (visible_)
        invalidate();
    visible_ = visible;
    invalidate();
    if (!visible)
        tellRootLost();
    if (align_ != Align::None)
        alignParent();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled)
        tellRootLost();
    enabledChanged();
}

bool Control::canFocus() const {
    return hasOwnWindow() && isTabStop() && showing() && enabledWithParents();
}

void Control::alignChildren() {
    if (aligning_)
        return;
    aligning_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{aligning_};

    Rect area = alignArea();
    std::vector<Control*> tops;
    for (Control* c : children_) {
        if (c->visible_ && c->align_ == Align::Top)
            tops.push_back(c);
    }
    std::stable_sort(tops.begin(), tops.end(),
                     [](const Control* a, const Control* b) { return a->top() < b->top(); });
    for (Control* c : tops) {
        const int width = area.width >= 0 ? area.width : c->width();
        c->setBounds({area.left, area.top, width, c->height()});
        area.top += c->height();
        area.height -= c->height();
    }
    for (Control* c : children_) {
        if (!c->visible_ || c->align_ != Align::Client)
            continue;
        c->setBounds({area.left, area.top, area.width >= 0 ? area.width : c->width(),
                      area.height >= 0 ? area.height : c->height()});
    }
}

void Control::holdAlignment(bool held) {
    aligning_ = held;
    if (!held)
        alignChildren();
}

void Control::alignParent() {
    if (parent_ != nullptr)
        parent_->alignChildren();
}

void Control::paint(Painter&) {}

Rect Control::windowRect() const {
    Rect r = bounds_;
    const Control* top = this;
    for (const Control* p = parent_; p != nullptr; p = p->parent_) {
        if (p->parent_ != nullptr)
            r = r.translated(p->bounds_.left, p->bounds_.top);
        top = p;
    }
    if (top == this)
        return r.translated(scrollOffset_.x, scrollOffset_.y);
    return r.translated(top->bounds_.left + top->scrollOffset_.x,
                        top->bounds_.top + top->scrollOffset_.y);
}

bool Control::showing() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_)
            return false;
    }
    return true;
}

bool Control::enabledWithParents() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->enabled_)
            return false;
    }
    return true;
}

Control& Control::root() {
    Control* c = this;
    while (c->parent_ != nullptr)
        c = c->parent_;
    return *c;
}

const Control& Control::root() const {
    const Control* c = this;
    while (c->parent_ != nullptr)
        c = c->parent_;
    return *c;
}

void Control::tellRootLost() {
    Control& top = root();
    if (&top != this)
        top.descendantLost(*this);
}

RepaintTarget* Control::repaintTargetOfRoot() const {
    return root().repaintTarget_;
}

void Control::invalidateRect(const Rect& windowRect) const {
    if (RepaintTarget* target = repaintTargetOfRoot(); target != nullptr && !windowRect.empty()) {
        target->invalidate(windowRect);
    }
}

void Control::invalidate() {
    if (showing())
        invalidateRect(windowRect());
}

void Control::repaintNow() {
    RepaintTarget* target = repaintTargetOfRoot();
    if (target != nullptr && showing())
        target->repaintNow(windowRect());
}

}  // namespace pellora::ui
