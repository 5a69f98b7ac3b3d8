/*
 * Keeps a tree of non-owning parent and child links placed, painted and hit-tested. A change of
 * bounds, visibility or density scale becomes a repaint request in window coordinates, handed to
 * the repaint target found at the root. Changes of bounds, visibility or alignment also make the
 * parent place its aligned children again, with a flag stopping the recursion this would cause.
 * Painting walks down the tree in stacking order and leaves out what opaque controls cover.
 * Hiding, disabling or destroying a control is reported up to the root.
 */
#include "ui/toolkit/Control.h"

#include <algorithm>
#include <span>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/AssignIfChanged.h"

namespace pellora::ui {

namespace {

// The parts of `rects` outside `hole`: a rectangle that the hole overlaps breaks into the bands
// above and below it and the pieces beside it.
std::vector<Rect> withoutRect(const std::vector<Rect>& rects, const Rect& hole) {
    std::vector<Rect> outside;
    for (const Rect& r : rects) {
        const Rect cut = r.intersected(hole);
        if (cut.empty()) {
            outside.push_back(r);
            continue;
        }
        // With r {0, 0, 10, 10} and a hole {4, 4, 2, 2} the pieces are {0, 0, 10, 4} above, {0, 6,
        // 10, 4} below, {0, 4, 4, 2} left and {6, 4, 4, 2} right. They never overlap, so no pixel
        // is painted twice; sides the hole reaches give empty pieces, dropped below.
        const Rect pieces[] = {{r.left, r.top, r.width, cut.top - r.top},
                               {r.left, cut.bottom(), r.width, r.bottom() - cut.bottom()},
                               {r.left, cut.top, cut.left - r.left, cut.height},
                               {cut.right(), cut.top, r.right() - cut.right(), cut.height}};
        for (const Rect& piece : pieces)
            if (!piece.empty())
                outside.push_back(piece);
    }
    return outside;
}

// The parts of `area` that no visible opaque control of `above` covers, their bounds moved by
// `shift` and cut to `limit` first; empty once they cover it all.
std::vector<Rect> uncoveredParts(const Rect& area, std::span<Control* const> above, Point shift,
                                 const Rect& limit) {
    std::vector<Rect> showing{area};
    for (const Control* c : above) {
        if (!c->visible() || !c->opaque())
            continue;
        showing = withoutRect(showing, c->bounds().translated(shift.x, shift.y).intersected(limit));
        if (showing.empty())
            break;
    }
    return showing;
}

}  // namespace

Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() {
    if (parent_ != nullptr) {
        // Must come before the unlinking, since the root is found through parent_. The derived
        // part is already gone here, so the root's handler gets a plain Control.
        tellRootLost();
        std::erase(parent_->children_, this);
    }
    // Children may outlive their parent; each becomes a root, so its own destructor will not touch
    // this one.
    for (Control* child : children_)
        child->parent_ = nullptr;
}

void Control::setParent(Control& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    // An alignment set before there was a parent had nothing to act on, so it takes effect here.
    if (align_ != Align::None)
        alignParent();
}

bool Control::isWithin(const Control& ancestor) const {
    for (const Control* c = this; c != nullptr; c = c->parent_)
        if (c == &ancestor)
            return true;
    return false;
}

std::vector<Control*> Control::childrenInStackingOrder() const {
    std::vector<Control*> order;
    order.reserve(children_.size());
    for (Control* c : children_)
        if (!c->stacksAbovePlainControls())
            order.push_back(c);
    for (Control* c : children_)
        if (c->stacksAbovePlainControls())
            order.push_back(c);
    return order;
}

void Control::setBounds(const Rect& bounds) {
    if (bounds == bounds_)
        return;
    const Rect old = bounds_;
    // Taken before bounds_ changes, because the area being left must be repainted too.
    const Rect oldOnWindow = windowRect();
    bounds_ = bounds;
    if (showing())
        invalidateRect(oldOnWindow);
    invalidate();
    // Children are placed relative to this control, so a mere move leaves their alignment as it
    // is.
    if (old.width != bounds.width || old.height != bounds.height)
        alignChildren();
    boundsChanged(old);
    // Returns at once when the parent's own alignment pass made this call, as its aligning_ flag
    // is set then.
    if (align_ != Align::None)
        alignParent();
}

void Control::setAlign(Align align) {
    if (assignIfChanged(align_, align))
        alignParent();
}

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    // Invalidate while showing, so that hiding repaints what the control covered.
    if (visible_)
        invalidate();
    visible_ = visible;
    // Does nothing when the control was just hidden; the call above did nothing if it was hidden
    // before.
    invalidate();
    if (!visible)
        tellRootLost();
    if (align_ != Align::None)
        alignParent();
}

void Control::setEnabled(bool enabled) {
    if (!assignIfChanged(enabled_, enabled))
        return;
    if (!enabled)
        tellRootLost();
    enabledChanged();
}

void Control::setDensityScale(DensityScale scale) {
    if (!assignIfChanged(densityScale_, scale))
        return;
    densityScaleChanged();
    invalidate();
}

bool Control::canFocus() const {
    return stacksAbovePlainControls() && isTabStop() && showing() && enabledWithParents();
}

void Control::alignChildren() {
    // Also returns while alignment is held, before Reset exists, so the hold is not cleared by
    // accident.
    if (aligning_)
        return;
    aligning_ = true;
    // Clears the flag even if a boundsChanged() override throws; otherwise the children would
    // never be aligned again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{aligning_};

    Rect area = alignArea();
    std::vector<Control*> tops;
    for (Control* c : children_)
        if (c->visible_ && c->align_ == Align::Top)
            tops.push_back(c);
    // Ordered before anything moves, as setBounds() below changes the very top edges compared
    // here.
    std::stable_sort(tops.begin(), tops.end(),
                     [](const Control* a, const Control* b) { return a->top() < b->top(); });
    for (Control* c : tops) {
        // In an area 100 high, top controls of 20 and 30 land at 0 and 20, and a client control
        // gets the 50 left from 50 on. If the area runs below zero, controls keep their own size
        // in that direction.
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
    // Holds do not nest: one release ends them all.
    aligning_ = held;
    if (!held)
        alignChildren();
}

void Control::alignParent() {
    if (parent_ != nullptr)
        parent_->alignChildren();
}

void Control::paint(Painter&) {}

void Control::paintTree(Painter& painter, std::exception_ptr& firstError) {
    paintUncovered(painter, firstError);
    // Scrolling moves the children, not this control's own surface.
    const Point scroll = scrollOffset_;
    // Clipped before moving, so scrolled children cannot paint outside this control. With a width
    // of 100 and a scroll of -30 the moved rectangle is 130 wide, and its right edge stays at 100.
    const Painter content =
        painter.clipped({0, 0, width(), height()})
            .child({scroll.x, scroll.y, width() - scroll.x, height() - scroll.y});
    const std::vector<Control*> order = childrenInStackingOrder();
    for (auto it = order.begin(); it != order.end(); ++it) {
        Control* c = *it;
        if (!c->visible())
            continue;
        const Painter inside = content.child(c->bounds());
        if (inside.clip().empty())
            continue;
        // What opaque controls stacked above it cover, they paint whole anyway.
        const Rect at = c->bounds();
        const auto above = std::span<Control* const>(order).subspan(
            static_cast<std::size_t>(it - order.begin()) + 1);
        // Siblings' bounds are shifted into the child's coordinates: for a child at (10, 10), one
        // at (30, 10) lies at (20, 0). A child's paint() may run several times in one pass, once
        // for each part.
        for (const Rect& part :
             uncoveredParts(inside.clip(), above, {-at.left, -at.top}, inside.clip())) {
            Painter partPainter = inside.clipped(part);
            c->paintTree(partPainter, firstError);
        }
    }
}

void Control::paintUncovered(Painter& painter, std::exception_ptr& firstError) {
    // Children show only within this control's rectangle.
    const std::vector<Rect> showing =
        uncoveredParts(painter.clip(), children_, scrollOffset_, {0, 0, width(), height()});
    for (const Rect& part : showing) {
        Painter partPainter = painter.clipped(part);
        try {
            paint(partPainter);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
}

Control* Control::descendantAt(Point point) const {
    const std::vector<Control*> order = childrenInStackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        // A disabled child is passed over with its whole subtree, so a sibling beneath it can be
        // found instead.
        if (!c->visible() || !c->enabled() || !c->bounds().contains(point))
            continue;
        Control* deeper = c->descendantAt({point.x - c->left(), point.y - c->top()});
        return deeper != nullptr ? deeper : c;
    }
    return nullptr;
}

Rect Control::windowRect() const {
    Rect r = bounds_;
    const Control* top = this;
    for (const Control* p = parent_; p != nullptr; p = p->parent_) {
        // The root's own place is left to the end, where its scroll offset is added. A control at
        // (5, 5) in a panel at (10, 20), under a root at (0, 0) scrolled by (0, -30), comes out at
        // (15, -5).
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
    for (const Control* c = this; c != nullptr; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

bool Control::enabledWithParents() const {
    for (const Control* c = this; c != nullptr; c = c->parent_)
        if (!c->enabled_)
            return false;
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
    // A root has nobody above it to tell.
    if (&top != this)
        top.descendantLost(*this);
}

RepaintTarget* Control::repaintTargetOfRoot() const {
    return root().repaintTarget_;
}

void Control::invalidateRect(const Rect& windowRect) const {
    // Without a repaint target, as before a window shows the tree, requests are dropped.
    if (RepaintTarget* target = repaintTargetOfRoot(); target != nullptr && !windowRect.empty())
        target->invalidate(windowRect);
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
