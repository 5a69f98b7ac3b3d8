#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/Control.h"

namespace pellora::ui {

// A vertical scroll bar: an arrow button at each end and a thumb on the track between them,
// sized by how much of the content one page shows. Clicking an arrow scrolls a line, clicking
// the track a page, and the thumb can be dragged. It repeats nothing while held: we run no
// timers.
class ScrollBar final : public Control {
  public:
    explicit ScrollBar(std::string name);

    static constexpr int Thickness = 16;
    static constexpr int LineStep = 8;

    // The content is `contentLength` long and `pageLength` of it shows at once.
    void setRange(int contentLength, int pageLength);
    int position() const { return position_; }
    int maxPosition() const;
    // Clamps to 0 … maxPosition() and reports a change through onScroll.
    void setPosition(int position);
    std::function<void(int position)> onScroll;

    void paint(Painter& painter) override;
    void mouseDown(const MouseEvent& event) override;
    void mouseMove(const MouseEvent& event) override;
    void mouseUp(const MouseEvent& event) override;
    void mouseCaptureLost() override;

    // Where the parts lie in the bar's own coordinates.
    Rect upArrow() const;
    Rect downArrow() const;
    Rect thumb() const;

  private:
    enum class Part { None, UpArrow, DownArrow, Thumb };
    int arrowLength() const;
    void setHeld(Part part);

    int contentLength_ = 0;
    int pageLength_ = 0;
    int position_ = 0;
    Part held_ = Part::None;
    int grabOffset_ = 0;  // from the thumb's top to the pointer while dragging
};

}  // namespace pellora::ui
