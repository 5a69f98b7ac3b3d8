#include "ui/toolkit/VerticalScroller.h"

#include <algorithm>
#include <utility>

namespace pellora::ui {

VerticalScroller::VerticalScroller(Control& content, RepaintTarget& barRepaints,
                                   std::function<void()> scrolled)
    : content_(&content), bar_(content.name() + ".VertScrollBar") {
    bar_.setRepaintTarget(&barRepaints);
    // The callback keeps this object's address, so the scroller must stay where it was built.
    bar_.onScroll = [this, scrolled = std::move(scrolled)](int position) {
        content_->setScrollOffset({0, -position});
        scrolled();
    };
}

void VerticalScroller::layOut(Size clientSize) {
    // Whether the bar shows depends on the content height, which does not depend on the width
    // the bar leaves; one more pass settles a change.
    // As wide as the density makes every other line of the game.
    bar_.setDensityScale(content_->densityScale());
    const int thickness = content_->densityScale().of(ScrollBar::Thickness);
    bool withBar = barShown_;
    for (int pass = 0; pass < 2; ++pass) {
        const int width = clientSize.width - (withBar ? thickness : 0);
        content_->setBounds({0, 0, std::max(width, 0), clientSize.height});
        const bool needed = clientSize.height < contentHeight();
        if (needed == withBar)
            break;
        withBar = needed;
    }
    barShown_ = withBar;
    bar_.setBounds({clientSize.width - thickness, 0, thickness, clientSize.height});
    bar_.setRange(withBar ? contentHeight() : 0, clientSize.height);
}

int VerticalScroller::contentHeight() const {
    int bottom = 0;
    for (const Control* c : content_->children())
        if (c->visible() && c->align() != Align::Client)
            bottom = std::max(bottom, c->bounds().bottom());
    return bottom;
}

void VerticalScroller::wheel(int steps) {
    if (barShown_)
        scrollTo(position() - steps * 3 * content_->densityScale().of(ScrollBar::LineStep));
}

}  // namespace pellora::ui
