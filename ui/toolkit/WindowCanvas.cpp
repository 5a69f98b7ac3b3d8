#include "ui/toolkit/WindowCanvas.h"

#include <utility>

#include "ui/gfx/Painter.h"

namespace pellora::ui {

WindowCanvas::WindowCanvas(PaintWindow paintWindow) : paintWindow_(std::move(paintWindow)) {}

void WindowCanvas::resize(Size size) {
    if (size_ == size)
        return;
    size_ = size;
    pixels_ = Bitmap();
}

bool WindowCanvas::lendPixels(Color* pixels, Size size) {
    if (usesLentPixels(pixels))
        return false;
    const bool fits = pixels != nullptr && size == size_;
    if (!fits && !pixels_.isLent())
        return false;
    pixels_ = fits ? Bitmap::lentBy(pixels, size) : Bitmap();
    invalidateAll();
    return true;
}

void WindowCanvas::invalidate(const Rect& windowRect) {
    dirty_.add(windowRect.intersected(area()));
}

void WindowCanvas::invalidateAll() {
    invalidate(area());
}

void WindowCanvas::paintPending() {
    const std::vector<Rect> rects = dirty_.take();
    if (rects.empty())
        return;
    for (const Rect& r : rects)
        paintRect(r);
    if (presenter_ != nullptr)
        presenter_->present(rects);
}

void WindowCanvas::repaintNow(const Rect& windowRect) {
    // With nothing to show it on yet, "now" is the first painting: a window that is still being
    // built would otherwise paint whole into pixels of its own, only to drop them for the
    // window's once it shows.
    if (presenter_ == nullptr) {
        invalidate(windowRect);
        return;
    }
    const Rect r = windowRect.intersected(area());
    if (r.empty())
        return;
    paintRect(r);
    presenter_->present({r});
    rethrowPaintError();
}

void WindowCanvas::rethrowPaintError() {
    if (paintError_)
        std::rethrow_exception(std::exchange(paintError_, nullptr));
}

void WindowCanvas::paintRect(const Rect& windowRect) {
    if (pixels_.size() != size_)
        pixels_ = Bitmap(size_.width, size_.height);
    Painter whole(pixels_);
    Painter painter = whole.clipped(windowRect);
    paintWindow_(painter, paintError_);
}

}  // namespace pellora::ui
