/*
 * Routes a window's events to the scroller, focus chain, mouse router and shortcuts, and paints
 * the window when the canvas asks. Events come in through dispatch; the mouse router calls back
 * into controlAt to find its target, while key presses must pass a check against keysDown_ before
 * shortcuts, focus navigation, dialogKey and the focused control are offered them in turn.
 * Painting starts at canvas_, which calls paintWindow.
 */
#include "ui/toolkit/Form.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "ui/gfx/Painter.h"
#include "ui/toolkit/Application.h"

namespace pellora::ui {

// Members are built in declaration order, so canvas_ must stay declared before scroller_, and
// focus_ before mouse_, which take them by reference.
Form::Form(std::string name, Application& application)
    : Control(std::move(name)),
      application_(&application),
      color_(colors::BtnFace),
      canvas_([this](Painter& painter, std::exception_ptr& firstError) {
          paintWindow(painter, firstError);
      }),
      scroller_(*this, canvas_, [this] { canvas_.invalidateAll(); }),
      focus_(*this, [this] { application_->windowReceivedFocus(*this); }),
      mouse_([this](Point windowPoint) { return controlAt(windowPoint); }, focus_) {
    setRepaintTarget(&canvas_);
}

Form::~Form() {
    application_->forgetWindow(*this);
}

void Form::setColor(Color color) {
    color_ = color;
    canvas_.invalidateAll();
}

void Form::activated() {
    if (onActivate)
        onActivate();
}

void Form::resize(Size clientSize) {
    clientSize_ = {std::max(clientSize.width, 0), std::max(clientSize.height, 0)};
    // The canvas takes the new size before the layout runs, so that whatever the layout
    // invalidates is cut to the new area.
    canvas_.resize(clientSize_);
    scroller_.layOut(clientSize_);
    canvas_.invalidateAll();
}

void Form::paint(Painter& painter) {
    painter.fillRect(painter.clip(), color_);
}

void Form::paintWindow(Painter& painter, std::exception_ptr& firstError) {
    paintTree(painter, firstError);
    if (scroller_.barShown()) {
        // The bar is not in the form's tree, so it is painted separately, over the content and
        // unmoved by scrolling.
        Painter bar = painter.child(scroller_.bar().bounds());
        scroller_.bar().paintTree(bar, firstError);
    }
}

Control* Form::controlAt(Point windowPoint) {
    if (scroller_.barShown() && scroller_.bar().bounds().contains(windowPoint))
        return &scroller_.bar();
    if (!Rect{0, 0, width(), height()}.contains(windowPoint))
        return nullptr;
    // With the scroll position at 40 the offset is -40, so window y 10 is content y 50.
    const Point scroll = scrollOffset();
    return descendantAt({windowPoint.x - scroll.x, windowPoint.y - scroll.y});
}

void Form::dispatch(const WindowEvent& event) {
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, events::MouseDown>) {
                mouse_.mouseDown(e);
            } else if constexpr (std::is_same_v<E, events::MouseUp>) {
                mouse_.mouseUp(e);
            } else if constexpr (std::is_same_v<E, events::MouseMove>) {
                mouse_.mouseMove(e.position);
            } else if constexpr (std::is_same_v<E, events::MouseWheel>) {
                scroller_.wheel(e.steps);
                // Scrolling moves the content under a pointer that stands still, so the control
                // beneath it is looked up again.
                mouse_.mouseMove(e.position);
            } else if constexpr (std::is_same_v<E, events::PointerLeft>) {
                mouse_.pointerLeft();
            } else if constexpr (std::is_same_v<E, events::KeyDown>) {
                routeKeyDown(e);
            } else if constexpr (std::is_same_v<E, events::KeyUp>) {
                routeKeyUp(e.key);
            } else if constexpr (std::is_same_v<E, events::FocusIn>) {
                focus_.windowFocusIn();
            } else if constexpr (std::is_same_v<E, events::FocusOut>) {
                focusOut();
            } else {
                // An event type added to the variant without a branch above stops the build here.
                static_assert(std::is_same_v<E, events::Resize>);
                resize(e.clientSize);
            }
        },
        event);
}

void Form::routeKeyDown(const events::KeyDown& down) {
    const KeyEvent& key = down.key;
    if (!focus_.windowFocused())
        return;
    const bool held = std::any_of(keysDown_.begin(), keysDown_.end(),
                                  [&](const KeyEvent& k) { return sameKey(k, key); });
    if (down.repeat && !held)
        return;
    // Recorded before anyone handles the key, so its release is recognised even if the handling
    // moves the focus within the window.
    if (!held)
        keysDown_.push_back(key);
    // A shortcut goes first: a keypad key may also name an arrow key, as the page's keypad does
    // with Num Lock off.
    if (shortcuts_.keyDown(key) || focus_.navigate(key) || dialogKey(key))
        return;
    if (Control* focused = focus_.focused(); focused != nullptr)
        focused->keyDown(key);
}

void Form::routeKeyUp(const KeyEvent& key) {
    // Forgotten before the other checks, so a release that goes no further still ends the key's
    // hold.
    const bool wasDown =
        std::erase_if(keysDown_, [&](const KeyEvent& k) { return sameKey(k, key); }) != 0;
    if (!wasDown || !focus_.windowFocused() || key.key == Key::Tab || shortcuts_.keyUp(key))
        return;
    if (Control* focused = focus_.focused(); focused != nullptr)
        focused->keyUp(key);
}

void Form::focusOut() {
    // A release that arrives after the focus returns then finds no press on record and is dropped.
    keysDown_.clear();
    shortcuts_.releaseAll();
    focus_.windowFocusOut();
}

void Form::descendantLost(Control& control) {
    // Both parts keep plain pointers to controls, so they must let go before this one disappears.
    mouse_.controlLost(control);
    focus_.controlLost(control);
}

}  // namespace pellora::ui
