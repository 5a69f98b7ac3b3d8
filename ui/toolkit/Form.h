#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/Bitmap.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/DirtyRegion.h"
#include "ui/toolkit/Font.h"
#include "ui/toolkit/ScrollBar.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::ui {

class Application;
class Painter;

// Shows painted parts of a form's canvas on the screen.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const std::vector<Rect>& canvasRects) = 0;
};

// The root of a window's control tree, standing for its client area. It paints the tree into
// its canvas (repainting only what was invalidated), routes window events to the controls
// (hit testing, pointer capture, hover, keyboard focus and tab order), runs the alignment when
// the window is resized and shows a vertical scroll bar when the content is taller than the
// window. It owns none of its controls.
class Form : public Control, private RepaintTarget {
  public:
    Form(std::string name, Application& application);
    ~Form() override;

    Application& application() const { return *application_; }
    using Control::invalidate;
    using Control::repaintNow;

    // The window's font, the one controls without a font of their own would use.
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font) { font_ = font; }
    Color color() const { return color_; }
    void setColor(Color color);

    // Runs when the window first becomes the application's focused window, and again only after
    // another window of the application had been the focused window.
    std::function<void()> onActivate;
    virtual void activated();
    virtual void deactivated() {}

    // The window's client area changed size (also the first size it gets).
    void resize(Size clientSize);
    Size clientSize() const { return clientSize_; }

    // The one entry for window events, from the window system and from tests alike. Errors of
    // the handlers that an event runs propagate to the caller.
    void dispatch(const WindowEvent& event);

    // Painting. The canvas holds the whole client area.
    const Bitmap& canvas() const { return canvas_; }
    bool hasPendingPaint() const { return !dirty_.empty(); }
    const DirtyRegion& pendingPaint() const { return dirty_; }
    void invalidateAll();
    // Paints what was invalidated and presents it. An error raised by a control's paint is
    // kept (the first one) and the painting goes on with the next control.
    void paintPending();
    // Rethrows, once, the error kept by the last painting.
    void rethrowPaintError();
    void setPresenter(Presenter* presenter) { presenter_ = presenter; }

    // The topmost enabled control showing at a window point: nullptr where only the form's own
    // surface is.
    Control* controlAt(Point windowPoint);
    Control* captureHolder() const { return capture_; }
    Control* hoveredControl() const { return hovered_; }
    // Ends a left-button capture without a release: the holder is told and springs back.
    void cancelMouseCapture();

    // Keyboard focus. The focused control stays recorded while the window has no focus, and
    // gets the focus back when the window does.
    bool hasWindowFocus() const { return windowFocused_; }
    Control* focusedControl() const { return focused_; }
    // Moves the focus to `control` if it can take it.
    void setFocusedControl(Control& control);
    // Every control with a window of its own, depth first by tab order within each parent.
    std::vector<Control*> tabOrderList() const;

    // Scrolling: content lower than the client area brings a vertical scroll bar; the content
    // height is the lowest bottom edge of the children that are not client-aligned.
    bool scrollBarShown() const { return scrollBarShown_; }
    int contentHeight() const;
    int scrollPosition() const { return scrollBar_.position(); }
    void scrollTo(int position) { scrollBar_.setPosition(position); }
    const ScrollBar& scrollBar() const { return scrollBar_; }

  protected:
    void paint(Painter& painter) override;
    void descendantLost(Control& control) override;
    // Keys the form itself answers before the focused control sees them (a dialog's Enter and
    // Escape); returns whether the key was taken.
    virtual bool dialogKey(const KeyEvent&) { return false; }

  private:
    void invalidate(const Rect& windowRect) override;
    void repaintNow(const Rect& windowRect) override;
    void paintRect(const Rect& windowRect);
    void paintChildren(const Control& parent, Painter& painter);
    // Paints `control` where its opaque children leave it showing; they paint the rest over.
    // `childOrigin` is where the children's coordinates start in the painter's.
    void paintUncovered(Control& control, Painter& painter, Point childOrigin);
    void paintControl(Control& control, Painter& painter);

    void mouseDownAt(const events::MouseDown& e);
    void mouseUpAt(const events::MouseUp& e);
    void mouseMoveTo(Point position);
    void wheel(const events::MouseWheel& e);
    void pointerLeft();
    void keyDownEvent(const KeyEvent& key);
    void keyUpEvent(const KeyEvent& key);
    void focusIn();
    void focusOut();
    void updateHover();
    MouseEvent localEvent(const Control& to, Point windowPoint, MouseButton button,
                          bool doubleClick = false) const;
    void moveFocus(bool forward);
    void moveFocusAmongSiblings(bool forward);
    void layOut();

    Application* application_;
    FontSpec font_;
    Color color_;
    Size clientSize_;
    Bitmap canvas_;
    DirtyRegion dirty_;
    Presenter* presenter_ = nullptr;
    std::exception_ptr paintError_;

    Control* capture_ = nullptr;
    Control* hovered_ = nullptr;
    Point pointer_;
    bool pointerInside_ = false;

    Control* focused_ = nullptr;
    bool windowFocused_ = false;

    ScrollBar scrollBar_;
    bool scrollBarShown_ = false;
};

}  // namespace pellora::ui
