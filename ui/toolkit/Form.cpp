#include "ui/toolkit/Form.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "ui/toolkit/Application.h"
#include "ui/toolkit/Painter.h"

namespace pellora::ui {

namespace {

bool isWithin(const Control* control, const Control& ancestor) {
    for (const Control* c = control; c != nullptr; c = c->parent()) {
        if (c == &ancestor)
            return true;
    }
    return false;
}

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
        const Rect pieces[] = {{r.left, r.top, r.width, cut.top - r.top},
                               {r.left, cut.bottom(), r.width, r.bottom() - cut.bottom()},
                               {r.left, cut.top, cut.left - r.left, cut.height},
                               {cut.right(), cut.top, r.right() - cut.right(), cut.height}};
        for (const Rect& piece : pieces) {
            if (!piece.empty())
                outside.push_back(piece);
        }
    }
    return outside;
}

// The topmost visible, enabled control at `local` (in `parent`'s coordinates) below `parent`.
Control* hitTest(const Control& parent, Point local) {
    const std::vector<Control*> order = parent.childrenInStackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->visible() || !c->enabled() || !c->bounds().contains(local))
            continue;
        Control* deeper = hitTest(*c, {local.x - c->left(), local.y - c->top()});
        return deeper != nullptr ? deeper : c;
    }
    return nullptr;
}

std::vector<Control*> ownWindowChildrenByTabOrder(const Control& parent) {
    std::vector<Control*> result;
    for (Control* c : parent.children()) {
        if (c->hasOwnWindow())
            result.push_back(c);
    }
    std::stable_sort(result.begin(), result.end(), [](const Control* a, const Control* b) {
        return a->tabOrder() < b->tabOrder();
    });
    return result;
}

void collectTabOrder(const Control& parent, std::vector<Control*>& out) {
    for (Control* c : ownWindowChildrenByTabOrder(parent)) {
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
    if (at == stops.end())
        return forward ? stops.front() : stops.back();
    const std::ptrdiff_t i = at - stops.begin();
    return stops[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}

}  // namespace

Form::Form(std::string name, Application& application)
    : Control(std::move(name)),
      application_(&application),
      color_(colors::BtnFace),
      scrollBar_(Control::name() + ".VertScrollBar") {
    setRepaintTarget(this);
    scrollBar_.setRepaintTarget(this);
    scrollBar_.onScroll = [this](int position) {
        setScrollOffset({0, -position});
        invalidateAll();
    };
}

Form::~Form() {
    application_->forgetWindow(*this);
}

void Form::setColor(Color color) {
    color_ = color;
    invalidateAll();
}

void Form::activated() {
    if (onActivate)
        onActivate();
}

void Form::resize(Size clientSize) {
    clientSize_ = {std::max(clientSize.width, 0), std::max(clientSize.height, 0)};
    if (canvas_.size() != clientSize_)
        canvas_ = Bitmap(clientSize_.width, clientSize_.height);
    layOut();
    invalidateAll();
}

void Form::layOut() {
    // Whether the bar shows depends on the content height, which does not depend on the width
    // the bar leaves; one more pass settles a change.
    bool withBar = scrollBarShown_;
    for (int pass = 0; pass < 2; ++pass) {
        const int width = clientSize_.width - (withBar ? ScrollBar::thickness : 0);
        setBounds({0, 0, std::max(width, 0), clientSize_.height});
        const bool needed = clientSize_.height < contentHeight();
        if (needed == withBar)
            break;
        withBar = needed;
    }
    scrollBarShown_ = withBar;
    scrollBar_.setBounds(
        {clientSize_.width - ScrollBar::thickness, 0, ScrollBar::thickness, clientSize_.height});
    scrollBar_.setRange(withBar ? contentHeight() : 0, clientSize_.height);
}

int Form::contentHeight() const {
    int bottom = 0;
    for (const Control* c : children()) {
        if (c->visible() && c->align() != Align::Client)
            bottom = std::max(bottom, c->bounds().bottom());
    }
    return bottom;
}

// --- painting ---------------------------------------------------------------------------

void Form::invalidate(const Rect& windowRect) {
    dirty_.add(windowRect.intersected(canvas_.rect()));
}

void Form::invalidateAll() {
    invalidate(canvas_.rect());
}

void Form::repaintNow(const Rect& windowRect) {
    const Rect r = windowRect.intersected(canvas_.rect());
    if (r.empty())
        return;
    paintRect(r);
    if (presenter_ != nullptr)
        presenter_->present({r});
    rethrowPaintError();
}

void Form::paintPending() {
    const std::vector<Rect> rects = dirty_.take();
    if (rects.empty())
        return;
    for (const Rect& r : rects)
        paintRect(r);
    if (presenter_ != nullptr)
        presenter_->present(rects);
}

void Form::rethrowPaintError() {
    if (paintError_)
        std::rethrow_exception(std::exchange(paintError_, nullptr));
}

void Form::paint(Painter& painter) {
    painter.fillRect(painter.clip(), color_);
}

void Form::paintRect(const Rect& windowRect) {
    Painter whole(canvas_);
    Painter painter = whole.clipped(windowRect);
    const Point scroll = scrollOffset();
    paintUncovered(*this, painter, scroll);
    Painter content = painter.clipped({0, 0, width(), height()})
                          .child({scroll.x, scroll.y, width() - scroll.x, height() - scroll.y});
    paintChildren(*this, content);
    if (scrollBarShown_) {
        Painter bar = painter.child(scrollBar_.bounds());
        paintControl(scrollBar_, bar);
    }
}

void Form::paintChildren(const Control& parent, Painter& painter) {
    for (Control* c : parent.childrenInStackingOrder()) {
        if (!c->visible())
            continue;
        Painter inside = painter.child(c->bounds());
        if (inside.clip().empty())
            continue;
        paintUncovered(*c, inside, {0, 0});
        paintChildren(*c, inside);
    }
}

void Form::paintUncovered(Control& control, Painter& painter, Point childOrigin) {
    // Children show only within their parent's rectangle.
    const Rect childArea{0, 0, control.width(), control.height()};
    std::vector<Rect> showing{painter.clip()};
    for (const Control* c : control.children()) {
        if (!c->visible() || !c->opaque())
            continue;
        showing = withoutRect(
            showing, c->bounds().translated(childOrigin.x, childOrigin.y).intersected(childArea));
        if (showing.empty())
            return;
    }
    for (const Rect& part : showing) {
        Painter partPainter = painter.clipped(part);
        paintControl(control, partPainter);
    }
}

void Form::paintControl(Control& control, Painter& painter) {
    try {
        control.paint(painter);
    } catch (...) {
        if (!paintError_)
            paintError_ = std::current_exception();
    }
}

// --- events -----------------------------------------------------------------------------

void Form::dispatch(const WindowEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, events::MouseDown>) {
                mouseDownAt(e);
            } else if constexpr (std::is_same_v<E, events::MouseUp>) {
                mouseUpAt(e);
            } else if constexpr (std::is_same_v<E, events::MouseMove>) {
                mouseMoveTo(e.position);
            } else if constexpr (std::is_same_v<E, events::MouseWheel>) {
                wheel(e);
            } else if constexpr (std::is_same_v<E, events::PointerLeft>) {
                pointerLeft();
            } else if constexpr (std::is_same_v<E, events::KeyDown>) {
                keyDownEvent(e.key);
            } else if constexpr (std::is_same_v<E, events::KeyUp>) {
                keyUpEvent(e.key);
            } else if constexpr (std::is_same_v<E, events::FocusIn>) {
                focusIn();
            } else if constexpr (std::is_same_v<E, events::FocusOut>) {
                focusOut();
            } else {
                static_assert(std::is_same_v<E, events::Resize>);
                resize(e.clientSize);
            }
        },
        event);
}

Control* Form::controlAt(Point windowPoint) {
    if (scrollBarShown_ && scrollBar_.bounds().contains(windowPoint))
        return &scrollBar_;
    if (!Rect{0, 0, width(), height()}.contains(windowPoint))
        return nullptr;
    const Point scroll = scrollOffset();
    return hitTest(*this, {windowPoint.x - scroll.x, windowPoint.y - scroll.y});
}

MouseEvent Form::localEvent(const Control& to, Point windowPoint, MouseButton button,
                            bool doubleClick) const {
    const Rect at = to.windowRect();
    return {{windowPoint.x - at.left, windowPoint.y - at.top}, button, doubleClick};
}

void Form::mouseDownAt(const events::MouseDown& e) {
    pointer_ = e.position;
    pointerInside_ = true;
    updateHover();
    Control* target = capture_ != nullptr ? capture_ : controlAt(e.position);
    if (target == nullptr)
        return;
    if (e.button == MouseButton::Left && capture_ == nullptr) {
        capture_ = target;
        if (target->takesFocusOnClick())
            setFocusedControl(*target);
    }
    target->mouseDown(localEvent(*target, e.position, e.button, e.doubleClick));
}

void Form::mouseUpAt(const events::MouseUp& e) {
    pointer_ = e.position;
    if (capture_ != nullptr && e.button == MouseButton::Left) {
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
    Control* target = capture_ != nullptr ? capture_ : controlAt(e.position);
    if (target != nullptr)
        target->mouseUp(localEvent(*target, e.position, e.button));
}

void Form::mouseMoveTo(Point position) {
    pointer_ = position;
    pointerInside_ = true;
    if (capture_ != nullptr) {
        capture_->mouseMove(localEvent(*capture_, position, MouseButton::Left));
        return;
    }
    updateHover();
    if (hovered_ != nullptr)
        hovered_->mouseMove(localEvent(*hovered_, position, MouseButton::Left));
}

void Form::wheel(const events::MouseWheel& e) {
    if (scrollBarShown_)
        scrollTo(scrollPosition() - e.steps * 3 * ScrollBar::lineStep);
    mouseMoveTo(e.position);
}

void Form::pointerLeft() {
    pointerInside_ = false;
    updateHover();
}

void Form::updateHover() {
    if (capture_ != nullptr)
        return;
    Control* now = pointerInside_ ? controlAt(pointer_) : nullptr;
    if (now == hovered_)
        return;
    Control* before = std::exchange(hovered_, now);
    if (before != nullptr)
        before->mouseLeave();
    if (now != nullptr)
        now->mouseEnter();
}

void Form::cancelMouseCapture() {
    if (Control* holder = std::exchange(capture_, nullptr); holder != nullptr) {
        holder->mouseCaptureLost();
        updateHover();
    }
}

void Form::descendantLost(Control& control) {
    if (isWithin(capture_, control)) {
        Control* holder = std::exchange(capture_, nullptr);
        holder->mouseCaptureLost();
    }
    if (isWithin(hovered_, control)) {
        Control* before = std::exchange(hovered_, nullptr);
        before->mouseLeave();
    }
    if (isWithin(focused_, control)) {
        Control* before = std::exchange(focused_, nullptr);
        if (windowFocused_) {
            before->focusChanged(false);
            moveFocus(true);
        }
    }
}

// --- keyboard focus ---------------------------------------------------------------------

std::vector<Control*> Form::tabOrderList() const {
    std::vector<Control*> list;
    collectTabOrder(*this, list);
    return list;
}

void Form::setFocusedControl(Control& control) {
    if (!isWithin(&control, *this) || !control.canFocus())
        return;
    if (&control == focused_)
        return;
    Control* before = std::exchange(focused_, &control);
    if (!windowFocused_)
        return;
    if (before != nullptr)
        before->focusChanged(false);
    control.focusChanged(true);
    application_->windowReceivedFocus(*this);
}

void Form::moveFocus(bool forward) {
    if (Control* next = cycle(tabOrderList(), focused_, forward); next != nullptr) {
        setFocusedControl(*next);
    }
}

void Form::moveFocusAmongSiblings(bool forward) {
    if (focused_ == nullptr || focused_->parent() == nullptr)
        return;
    const std::vector<Control*> siblings = ownWindowChildrenByTabOrder(*focused_->parent());
    if (Control* next = cycle(siblings, focused_, forward); next != nullptr) {
        setFocusedControl(*next);
    }
}

void Form::focusIn() {
    if (windowFocused_)
        return;
    windowFocused_ = true;
    if (focused_ == nullptr || !focused_->canFocus()) {
        focused_ = cycle(tabOrderList(), nullptr, true);
    }
    if (focused_ != nullptr)
        focused_->focusChanged(true);
    application_->windowReceivedFocus(*this);
}

void Form::focusOut() {
    if (!windowFocused_)
        return;
    windowFocused_ = false;
    if (focused_ != nullptr)
        focused_->focusChanged(false);
}

void Form::keyDownEvent(const KeyEvent& key) {
    if (!windowFocused_)
        return;
    switch (key.key) {
        case Key::Tab:
            moveFocus(!key.shift);
            return;
        case Key::Left:
        case Key::Up:
            moveFocusAmongSiblings(false);
            return;
        case Key::Right:
        case Key::Down:
            moveFocusAmongSiblings(true);
            return;
        default:
            break;
    }
    if (dialogKey(key))
        return;
    if (focused_ != nullptr)
        focused_->keyDown(key);
}

void Form::keyUpEvent(const KeyEvent& key) {
    if (!windowFocused_ || key.key == Key::Tab)
        return;
    if (focused_ != nullptr)
        focused_->keyUp(key);
}

}  // namespace pellora::ui
