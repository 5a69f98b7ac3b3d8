#include "ui/toolkit/Control.h"

#include <algorithm>
#include <utility>

namespace pellora::ui {

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() {
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    for (Control* child : children_) child->parent_ = nullptr;
}

void Control::setParent(Control& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
}

void Control::setBounds(const Rect& bounds) {
    if (bounds == bounds_) return;
    const Rect old = bounds_;
    const Rect oldOnWindow = windowRect();
    bounds_ = bounds;
    invalidateRect(oldOnWindow);
    invalidate();
    boundsChanged(old);
    if (parent_ != nullptr && align_ != Align::None) parent_->boundsChanged(parent_->bounds_);
}

void Control::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    if (parent_ != nullptr) parent_->boundsChanged(parent_->bounds_);
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    // Invalidate while showing, so that hiding repaints what the control covered.
    if (visible_) invalidate();
    visible_ = visible;
    invalidate();
    if (parent_ != nullptr && align_ != Align::None) parent_->boundsChanged(parent_->bounds_);
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    enabledChanged();
}

void Control::paint(Painter&) {}

Rect Control::windowRect() const {
    Rect r = bounds_;
    for (const Control* p = parent_; p != nullptr; p = p->parent_) {
        if (p->parent_ != nullptr) r = r.translated(p->bounds_.left, p->bounds_.top);
    }
    if (parent_ == nullptr) return {scrollOffset_.x, scrollOffset_.y, r.width, r.height};
    const Control& top = root();
    return r.translated(top.scrollOffset_.x, top.scrollOffset_.y);
}

bool Control::showing() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) return false;
    }
    return true;
}

const Control& Control::root() const {
    const Control* c = this;
    while (c->parent_ != nullptr) c = c->parent_;
    return *c;
}

RepaintTarget* Control::repaintTargetOfRoot() const { return root().repaintTarget_; }

void Control::invalidateRect(const Rect& windowRect) const {
    if (RepaintTarget* target = repaintTargetOfRoot(); target != nullptr && !windowRect.empty()) {
        target->invalidate(windowRect);
    }
}

void Control::invalidate() {
    if (showing()) invalidateRect(windowRect());
}

void Control::repaintNow() {
    RepaintTarget* target = repaintTargetOfRoot();
    if (target != nullptr && showing()) target->repaintNow(windowRect());
}

}  // namespace pellora::ui
