#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/Host.h"
#include "ui/gfx/Bitmap.h"
#include "ui/toolkit/Form.h"

namespace pellora::ui {

class EventLoop;

using hosts::WindowStyle;

// Where a window of outer size `outer` first stands, centred on a desktop of `desktop`'s size
// (its origin is not added); negative places are raised to 0.
Point desktopCentredPosition(const Rect& desktop, Size outer);

// A top-level window of the host that shows a form: its canvas goes to the window's pixels,
// rectangle by rectangle, and the window's events go to the form's dispatch. Created hidden; the
// event loop shows it.
class Window final : private Presenter, public hosts::WindowContents {
  public:
    Window(EventLoop& loop, Form& form, const std::string& caption, Size clientSize,
           WindowStyle style = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Form& form() const override { return *form_; }
    hosts::HostWindow& host() const { return *host_; }
    std::uint32_t id() const { return host_->id(); }
    bool shown() const override { return shown_; }

    void setIcon(const Bitmap& icon) { host_->setIcon(icon); }
    // The outer top-left corner, frame included, at which the window first shows.
    void setFirstPosition(Point outerTopLeft) { host_->setFirstPosition(outerTopLeft); }
    // The client area's top-left on the screen.
    void setClientPosition(Point topLeft) { host_->setClientPosition(topLeft); }
    // The bounds of the display that shows (most of) the window.
    Rect displayBounds() const { return host_->displayBounds(); }
    // That display's bounds less the desktop's panels and docks; nothing on a page.
    std::optional<Rect> workArea() const { return host_->workArea(); }
    // Resizes the client area, and the form with it.
    void setClientSize(Size size);
    // Has the window first show with its frame, as the host draws it, centred on `area`.
    void centreFrameOn(const Rect& area) { host_->centreFrameOn(area); }

    // Maps the window (placing it the first time) and activates its form. The form's
    // activation handlers run before this returns and may throw.
    void show();
    // Activates the window again, as a box does for the window below it.
    void takeFocus();
    // Raises the window, restored if it was minimised, and asks for the focus.
    void bringForward() { host_->bringForward(); }

    // Handles one event addressed to this window. With `input` false only what keeps the
    // picture right is handled: exposure, size changes and loss of focus.
    void handle(const hosts::HostEvent& event, bool input);
    // Paints what the form has pending and shows it, the whole window if it was exposed.
    void paintPending();
    // Shows the window's pixels as they are, painted or not, without painting: for an exposure
    // that comes while a long drawing holds up the painting.
    void showAsItIs() { host_->showAsItIs(); }
    // Runs when the window's close button (or Alt+F4) asks it to close, and when another
    // program destroyed the window: either way the player is done with it.
    std::function<void()> onCloseRequest;
    void requestClose();

  private:
    void markExposed() override { exposed_ = true; }
    void present(const std::vector<Rect>& rects) override;
    void presentAll();
    // Lends the window's pixels to the canvas where they can be lent.
    void takeSurface();
    void handleInput(const hosts::HostEvent& event);

    EventLoop* loop_;
    Form* form_;
    bool dialog_;
    std::unique_ptr<hosts::HostWindow> host_;
    bool shown_ = false;
    // Exposed since the last paint: the whole canvas is shown once it is painted.
    bool exposed_ = false;
};

}  // namespace pellora::ui
