#include "ui/toolkit/WindowCanvas.h"

#include <utility>

#include "ui/toolkit/Painter.h"

namespace pellora::ui {

WindowCanvas::WindowCanvas(PaintWindow paintWindow) : paintWindow_(std::move(paintWindow)) {}

void WindowCanvas::resize(Size size) {
    if (pixels_.size() != size)
        pixels_ = Bitmap(size.width, size.height);
}

void WindowCanvas::invalidate(const Rect& windowRect) {
    dirty_.add(windowRect.intersected(pixels_.rect()));
}

void WindowCanvas::invalidateAll() {
    invalidate(pixels_.rect());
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
    const Rect r = windowRect.intersected(pixels_.rect());
    if (r.empty())
        return;
    paintRect(r);
    if (presenter_ != nullptr)
        presenter_->present({r});
    rethrowPaintError();
}

void WindowCanvas::rethrowPaintError() {
    if (paintError_)
        std::rethrow_exception(std::exchange(paintError_, nullptr));
}

void WindowCanvas::paintRect(const Rect& windowRect) {
    Painter whole(pixels_);
    Painter painter = whole.clipped(windowRect);
    paintWindow_(painter, paintError_);
}

}  // namespace pellora::ui
