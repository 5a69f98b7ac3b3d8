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
#include "ui/toolkit/KeyShortcuts.h"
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

    // The topmost enabled control showing at a window point: nullptr where only the form's own
    // surface is.
    Control* controlAt(Point windowPoint);

    // The form's parts, each with one job: the canvas holds the client area's pixels and paints
    // what was invalidated, the mouse router, the focus chain and the shortcut keys take events
    // to the controls, and the scroller lays the tree out in the client area.
    WindowCanvas& canvas() { return canvas_; }
    const WindowCanvas& canvas() const { return canvas_; }
    MouseRouter& mouse() { return mouse_; }
    const MouseRouter& mouse() const { return mouse_; }
    FocusChain& focus() { return focus_; }
    const FocusChain& focus() const { return focus_; }
    VerticalScroller& scroller() { return scroller_; }
    const VerticalScroller& scroller() const { return scroller_; }
    KeyShortcuts& shortcuts() { return shortcuts_; }

  protected:
    void paint(Painter& painter) override;
    void descendantLost(Control& control) override;
    // Keys the form itself answers before the focused control sees them (a dialog's Enter and
    // Escape); returns whether the key was taken.
    virtual bool dialogKey(const KeyEvent&) { return false; }

  private:
    void paintWindow(Painter& painter, std::exception_ptr& firstError);
    void routeKeyDown(const events::KeyDown& down);
    void routeKeyUp(const KeyEvent& key);
    void focusOut();

    Application* application_;
    FontSpec font_;
    Color color_;
    Size clientSize_;
    WindowCanvas canvas_;
    VerticalScroller scroller_;
    FocusChain focus_;
    MouseRouter mouse_;
    KeyShortcuts shortcuts_;
    // The keys pressed while the window had the focus and not released since. Only their
    // releases and repeats count: a key pressed in another window (a box that the press closed)
    // ends its hold here, and must not click what has the focus now.
    std::vector<KeyEvent> keysDown_;
};

}  // namespace pellora::ui
