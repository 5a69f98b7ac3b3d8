#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/DirtyRegion.h"
#include "ui/text/Font.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/FocusChain.h"
#include "ui/toolkit/MouseRouter.h"
#include "ui/toolkit/VerticalScroller.h"
#include "ui/toolkit/WindowCanvas.h"
#include "ui/toolkit/WindowEvent.h"
#include "ui/toolkit/controls/ScrollBar.h"

namespace pellora::ui {

class Application;
class Painter;

// The root of a window's control tree, standing for its client area, and the one entry for the
// window's events. It hands each job to a part named for it: the canvas paints the tree, the
// mouse router and the focus chain take the events to the controls, and the scroller lays the
// tree out in the client area. It owns none of its controls.
class Form : public Control {
  public:
    Form(std::string name, Application& application);
    ~Form() override;

    Application& application() const { return *application_; }

    // The window's font, the one controls without a font of their own would use.
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font) { font_ = font; }
    Color color() const { return color_; }
    void setColor(Color color);

    // Runs when the window first becomes the application's focused window, and again only after
    // another window of the application had been the focused window.
    std::function<void()> onActivate;
    virtual void activated();

    // The window's client area changed size (also the first size it gets).
    void resize(Size clientSize);
    Size clientSize() const { return clientSize_; }

    // The one entry for window events, from the window system and from tests alike. Errors of
    // the handlers that an event runs propagate to the caller.
    void dispatch(const WindowEvent& event);

    // Painting. The canvas holds the whole client area.
    const Bitmap& canvas() const { return canvas_.pixels(); }
    bool hasPendingPaint() const { return canvas_.hasPendingPaint(); }
    const DirtyRegion& pendingPaint() const { return canvas_.pendingPaint(); }
    void invalidateAll() { canvas_.invalidateAll(); }
    // Paints what was invalidated and presents it. An error raised by a control's paint is
    // kept (the first one) and the painting goes on with the next control.
    void paintPending() { canvas_.paintPending(); }
    // Rethrows, once, the error kept by the last painting.
    void rethrowPaintError() { canvas_.rethrowPaintError(); }
    void setPresenter(Presenter* presenter) { canvas_.setPresenter(presenter); }
    // The window system's buffer of the window, for the canvas to paint into (see
    // WindowCanvas::paintInto).
    bool paintInto(Color* pixels, Size size) { return canvas_.paintInto(pixels, size); }
    bool paintsInto(const void* pixels) const { return canvas_.paintsInto(pixels); }

    // The topmost enabled control showing at a window point: nullptr where only the form's own
    // surface is.
    Control* controlAt(Point windowPoint);
    Control* captureHolder() const { return mouse_.captureHolder(); }
    Control* hoveredControl() const { return mouse_.hovered(); }
    // Ends a left-button capture without a release: the holder is told and springs back.
    void cancelMouseCapture() { mouse_.cancelCapture(); }

    // Keyboard focus. The focused control stays recorded while the window has no focus, and
    // gets the focus back when the window does.
    bool hasWindowFocus() const { return focus_.windowFocused(); }
    Control* focusedControl() const { return focus_.focused(); }
    // Moves the focus to `control` if it can take it.
    void setFocusedControl(Control& control) { focus_.setFocused(control); }
    // Every control with a window of its own, depth first by tab order within each parent.
    std::vector<Control*> tabOrderList() const { return focus_.tabOrder(); }

    // Scrolling: content lower than the client area brings a vertical scroll bar.
    bool scrollBarShown() const { return scroller_.barShown(); }
    int contentHeight() const { return scroller_.contentHeight(); }
    int scrollPosition() const { return scroller_.position(); }
    void scrollTo(int position) { scroller_.scrollTo(position); }
    const ScrollBar& scrollBar() const { return scroller_.bar(); }

  protected:
    void paint(Painter& painter) override;
    void descendantLost(Control& control) override;
    // Keys the form itself answers before the focused control sees them (a dialog's Enter and
    // Escape); returns whether the key was taken.
    virtual bool dialogKey(const KeyEvent&) { return false; }

  private:
    void paintWindow(Painter& painter, std::exception_ptr& firstError);
    void routeKeyDown(const KeyEvent& key);
    void routeKeyUp(const KeyEvent& key);

    Application* application_;
    FontSpec font_;
    Color color_;
    Size clientSize_;
    WindowCanvas canvas_;
    VerticalScroller scroller_;
    FocusChain focus_;
    MouseRouter mouse_;
};

}  // namespace pellora::ui
