#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/controls/ScrollBar.h"

namespace pellora::ui {

// Lays out a window's root control and, when its content is taller than the window, a
// vertical scroll bar at the right edge that scrolls the content. The content height is the
// lowest bottom edge of the root's visible children that are not client-aligned (those follow
// the window's size and so never need scrolling). There is never a horizontal bar: a window
// narrower than its content cuts the content off on the right.
class VerticalScroller {
  public:
    // `scrolled` runs after every change of the scroll position, for a repaint.
    VerticalScroller(Control& content, RepaintTarget& barRepaints, std::function<void()> scrolled);

    // Gives the content the client area less the bar, and shows the bar if the content needs it.
    void layOut(Size clientSize);
    bool barShown() const { return barShown_; }
    int contentHeight() const;
    int position() const { return bar_.position(); }
    void scrollTo(int position) { bar_.setPosition(position); }
    // A turn of the mouse wheel by `steps` notches, upwards positive.
    void wheel(int steps);
    ScrollBar& bar() { return bar_; }
    const ScrollBar& bar() const { return bar_; }

  private:
    Control* content_;
    ScrollBar bar_;
    bool barShown_ = false;
};

}  // namespace pellora::ui
