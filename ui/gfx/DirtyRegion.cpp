/*
 * Keeps the waiting rectangles apart: each new one absorbs whatever it touches before it is
 * listed, so no two listed ones touch, and taking them swaps in an empty list.
 */
#include "ui/gfx/DirtyRegion.h"

#include <utility>

namespace pellora::ui {

namespace {

// The comparisons let equal edges through: spans 0 to 10 and 10 to 15 share no pixel, yet they
// touch.
bool touching(const Rect& a, const Rect& b) {
    return a.left <= b.right() && b.left <= a.right() && a.top <= b.bottom() && b.top <= a.bottom();
}

}  // namespace

void DirtyRegion::add(const Rect& r) {
    if (r.empty())
        return;
    Rect merged = r;
    // Merging can make the new rectangle touch others that it did not touch before.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (touching(*it, merged)) {
                merged = merged.united(*it);
                rects_.erase(it);
                grew = true;
                break;
            }
        }
    }
    rects_.push_back(merged);
    if (rects_.size() > MaxRects) {
        Rect all;
        for (const Rect& each : rects_)
            all = all.united(each);
        rects_.assign(1, all);
    }
}

std::vector<Rect> DirtyRegion::take() {
    return std::exchange(rects_, {});
}

}  // namespace pellora::ui
