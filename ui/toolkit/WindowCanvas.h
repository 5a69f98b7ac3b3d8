#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "ui/toolkit/Bitmap.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/DirtyRegion.h"
#include "ui/toolkit/Geometry.h"

namespace pellora::ui {

class Painter;

// Shows painted parts of a window's canvas on the screen.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const std::vector<Rect>& canvasRects) = 0;
};

// The pixels of a window's client area and the parts of them waiting to be repainted. Controls
// ask for repaints through it (it is their tree's repaint target); it paints a rectangle by
// handing `paintWindow` a painter clipped to that rectangle, then has the presenter show it.
class WindowCanvas final : public RepaintTarget {
  public:
    using PaintWindow = std::function<void(Painter&, std::exception_ptr& firstError)>;
    explicit WindowCanvas(PaintWindow paintWindow);

    const Bitmap& pixels() const { return pixels_; }
    // Keeps the pixels when the size does not change; a new size starts blank.
    void resize(Size size);
    void setPresenter(Presenter* presenter) { presenter_ = presenter; }

    void invalidate(const Rect& windowRect) override;
    void invalidateAll();
    bool hasPendingPaint() const { return !dirty_.empty(); }
    const DirtyRegion& pendingPaint() const { return dirty_; }
    // Paints what was invalidated and presents it. An error raised by a control's paint is
    // kept (the first one) and the painting goes on with the next control.
    void paintPending();
    // Paints and presents at once, then rethrows an error that a control's paint raised.
    void repaintNow(const Rect& windowRect) override;
    // Rethrows, once, the error kept by the last painting.
    void rethrowPaintError();

  private:
    void paintRect(const Rect& windowRect);

    PaintWindow paintWindow_;
    Bitmap pixels_;
    DirtyRegion dirty_;
    Presenter* presenter_ = nullptr;
    std::exception_ptr paintError_;
};

}  // namespace pellora::ui
