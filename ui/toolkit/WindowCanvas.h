#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/DirtyRegion.h"
#include "ui/gfx/Geometry.h"
#include "ui/toolkit/Control.h"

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
    Size size() const { return size_; }
    // Keeps the pixels when the size does not change; a new size starts blank. Pixels of its
    // own are made at the first painting, so a canvas that paints into lent pixels never
    // holds a second copy of the window.
    void resize(Size size);
    // Paints from now on into `pixels`, the window system's own buffer of the window, of
    // `size` pixels without row padding, until the size changes. nullptr, or a size other than
    // the canvas's, gives up lent pixels (the window system is about to free them) and leaves
    // pixels of its own alone. Returns whether the canvas changed its pixels: then all of it
    // waits to be painted, and nothing of it may be shown before.
    bool lendPixels(Color* pixels, Size size);
    bool usesLentPixels(const void* pixels) const {
        return pixels_.isLent() && pixels_.data() == pixels;
    }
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
    Rect area() const { return {0, 0, size_.width, size_.height}; }

    PaintWindow paintWindow_;
    Size size_;
    Bitmap pixels_;
    DirtyRegion dirty_;
    Presenter* presenter_ = nullptr;
    std::exception_ptr paintError_;
};

}  // namespace pellora::ui
