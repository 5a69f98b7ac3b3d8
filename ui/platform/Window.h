#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/platform/LostWindows.h"
#include "ui/platform/WindowManagerHints.h"
#include "ui/toolkit/Form.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace pellora::ui {

class EventLoop;

struct WindowStyle {
    bool resizable = true;  // sizing frame with minimise and maximise buttons
    bool dialog = false;    // a modal box: a dialog to the window manager, held keys do not repeat
};

// The rectangle that holds every display, in screen coordinates.
Rect desktopBounds();
// Where a window of outer size `outer` first stands, centred on a desktop of `desktop`'s size
// (its origin is not added); negative places are raised to 0.
Point desktopCentredPosition(const Rect& desktop, Size outer);

// A top-level SDL window that shows a form: its canvas goes to the window surface, rectangle
// by rectangle, and the window's events go to the form's dispatch. Created hidden; the event
// loop shows it.
class Window final : private Presenter {
  public:
    Window(EventLoop& loop, Form& form, const std::string& caption, Size clientSize,
           WindowStyle style = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Form& form() const { return *form_; }
    std::uint32_t id() const { return id_; }
    SDL_Window* handle() const { return window_; }
    NativeWindowId nativeId() const { return nativeId_; }
    bool shown() const { return shown_; }

    void setIcon(const Bitmap& icon);
    // The outer top-left corner, frame included, at which the window first shows.
    void setFirstPosition(Point outerTopLeft) { firstPosition_ = outerTopLeft; }
    // The client area's top-left on the screen.
    void setClientPosition(Point topLeft);
    // The bounds of the display that shows (most of) the window.
    Rect displayBounds() const;
    // That display's bounds less the desktop's panels and docks.
    Rect workArea() const;
    // Resizes the client area, and the form with it.
    void setClientSize(Size size);

    // Has the window first show with its frame, as the window manager draws it, centred on
    // `area`. The frame's size told before the window is mapped is only the window manager's
    // guess (one may answer with none at all), so the frame is centred again with the size it
    // has once the window is mapped.
    void centreFrameOn(const Rect& area);

    // Maps the window (placing it the first time) and activates its form. Where a window
    // manager runs, it decides whether the new window takes the focus, told when the player last
    // did something in the game; where none runs, the window takes it. The form's activation
    // handlers run before this returns and may throw.
    void show();
    // Activates the window again, as a box does for the window below it.
    void takeFocus();
    // Raises the window, restored if it was minimised, and asks for the focus: through the window
    // manager where one runs, directly where none does.
    void bringForward();
    // The window is gone (another program destroyed it): destroying it waits for nothing.
    void markLost() { lost_ = true; }

    // Handles one SDL event addressed to this window. With `input` false only what keeps the
    // picture right is handled: exposure, size changes and loss of focus.
    void handle(const SDL_Event& event, bool input);
    // Paints what the form has pending and shows it, the whole window if it was exposed.
    void paintPending();
    // Shows the window's pixels as they are, painted or not, without painting: for an exposure
    // that comes while a long drawing holds up the painting.
    void showAsItIs();
    // Runs when the window's close button (or Alt+F4) asks it to close, and when another
    // program destroyed the window: either way the player is done with it.
    std::function<void()> onCloseRequest;
    void requestClose();

  private:
    // Puts the frame, just mapped, where it was asked to go: centred with its true size, or at
    // the first position.
    void placeMappedFrame();
    void present(const std::vector<Rect>& rects) override;
    void presentAll();
    // The window surface, which the canvas paints into where it can.
    SDL_Surface* windowSurface();
    void handleWindowEvent(const SDL_Event& event, bool input);

    EventLoop* loop_;
    Form* form_;
    SDL_Window* window_ = nullptr;
    std::uint32_t id_ = 0;
    NativeWindowId nativeId_ = 0;
    bool shown_ = false;
    bool placed_ = false;
    bool dialog_ = false;
    bool lost_ = false;
    // Exposed since the last paint: the whole canvas is shown once it is painted.
    bool exposed_ = false;
    // The window surface's pixels whose pages are mapped already.
    const void* preparedSurface_ = nullptr;
    std::optional<Point> firstPosition_;
    // Where the frame is to be centred, once the window manager tells its true size.
    std::optional<Rect> pendingFrameCentre_;
};

}  // namespace pellora::ui
