#include "ui/host/Window.h"

#include <algorithm>
#include <variant>

#include "ui/host/EventLoop.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::ui {

Point desktopCentredPosition(const Rect& desktop, Size outer) {
    return {std::max((desktop.width - outer.width) / 2, 0),
            std::max((desktop.height - outer.height) / 2, 0)};
}

Window::Window(EventLoop& loop, Form& form, const std::string& caption, Size clientSize,
               WindowStyle style)
    : loop_(&loop),
      form_(&form),
      dialog_(style.dialog),
      host_(loop.host().openWindow(*this, caption, clientSize, style)) {
    form_->resize(clientSize);
    form_->canvas().setPresenter(this);
    loop_->add(*this);
}

Window::~Window() {
    loop_->remove(*this);
    form_->canvas().setPresenter(nullptr);
    form_->canvas().lendPixels(nullptr, {});
    // The host's window goes while this one still answers what it is.
    host_.reset();
}

void Window::setClientSize(Size size) {
    host_->setClientSize(size);
    form_->resize(size);
}

void Window::show() {
    if (host_->show())
        exposed_ = true;
    shown_ = true;
    // The first painting, which the activation below may already start, goes into the surface.
    takeSurface();
    form_->dispatch(events::FocusIn{});
}

void Window::takeFocus() {
    bringForward();
    form_->dispatch(events::FocusIn{});
}

void Window::requestClose() {
    if (onCloseRequest)
        onCloseRequest();
}

void Window::paintPending() {
    // A surface new since the last painting (after a resize) takes the painting at once.
    if (shown_)
        takeSurface();
    form_->canvas().paintPending();
    if (exposed_)
        presentAll();
}

void Window::present(const std::vector<Rect>& rects) {
    // An exposed window is shown whole after the next paint; parts of it would be shown twice.
    if (!shown_ || exposed_)
        return;
    takeSurface();
    if (exposed_)
        return;
    host_->present(rects);
}

void Window::takeSurface() {
    // A canvas that moves to a new surface has everything to paint, and shows it once it is
    // painted whole.
    if (host_->takeSurface())
        exposed_ = true;
}

void Window::presentAll() {
    exposed_ = false;
    host_->showFrame();
    const Size size = form_->clientSize();
    present({{0, 0, size.width, size.height}});
}

void Window::handle(const hosts::HostEvent& event, bool input) {
    using Kind = hosts::HostEvent::Kind;
    switch (event.kind) {
        case Kind::Exposed:
            // Not shown at once: the window is often still to be painted (when it first shows,
            // or behind a box), and the event loop paints before it waits again.
            exposed_ = true;
            return;
        case Kind::TakeFocus:
            if (input)
                host_->acceptFocus();
            return;
        case Kind::CloseRequest:
            requestClose();
            return;
        case Kind::Form:
            break;
        default:
            return;
    }
    // What keeps the picture right comes also to a window that takes no input.
    if (std::holds_alternative<events::Resize>(event.form) ||
        std::holds_alternative<events::FocusOut>(event.form)) {
        form_->dispatch(event.form);
        return;
    }
    if (input)
        handleInput(event);
}

void Window::handleInput(const hosts::HostEvent& event) {
    if (const auto* press = std::get_if<events::MouseDown>(&event.form)) {
        if (press->button == MouseButton::Left)
            loop_->host().capturePointer(true);
    } else if (const auto* release = std::get_if<events::MouseUp>(&event.form)) {
        if (release->button == MouseButton::Left)
            loop_->host().capturePointer(false);
    } else if (const auto* press = std::get_if<events::KeyDown>(&event.form)) {
        // A held key repeats: its repeats close nothing, neither the window the key closed a box
        // over, nor the next box, which answers only a fresh press.
        const bool repeat = loop_->host().isRepeat(event);
        if (repeat && dialog_)
            return;
        if (event.closesWindow) {
            if (!repeat)
                requestClose();
            return;
        }
        form_->dispatch(events::KeyDown{press->key, repeat});
        return;
    }
    form_->dispatch(event.form);
}

}  // namespace pellora::ui
