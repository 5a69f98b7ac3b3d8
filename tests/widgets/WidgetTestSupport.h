#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/text/Font.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui::test_support {

// A font whose every character but the blank is a solid block, so that where text lands can be
// told pixel by pixel: each character advances height / 2 and fills all but the last column of
// its advance, the full line height.
class BlockFont : public Font {
  public:
    explicit BlockFont(int height) : height_(height), advance_(std::max(height / 2, 2)) {}

    int advance() const { return advance_; }
    Size measure(std::string_view text) const override {
        return {advance_ * static_cast<int>(text.size()), height_};
    }
    int lineHeight() const override { return height_; }
    void draw(Painter& painter, Point topLeft, std::string_view text, Color color) const override {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ')
                continue;
            painter.fillRect(
                {topLeft.x + advance_ * static_cast<int>(i), topLeft.y, advance_ - 1, height_},
                color);
        }
    }

  private:
    int height_;
    int advance_;
};

class BlockFontProvider : public FontProvider {
  public:
    std::shared_ptr<const Font> font(const FontSpec& spec) override {
        requested.push_back(spec);
        return std::make_shared<BlockFont>(spec.height);
    }
    std::vector<FontSpec> requested;
};

// Stands in for the window: counts repaint requests and can act on an immediate one.
class RecordingTarget : public RepaintTarget {
  public:
    void invalidate(const Rect& rect) override { invalidated.push_back(rect); }
    void repaintNow(const Rect& rect) override {
        repaintedNow.push_back(rect);
        if (onRepaintNow)
            onRepaintNow(rect);
    }
    std::vector<Rect> invalidated;
    std::vector<Rect> repaintedNow;
    std::function<void(const Rect&)> onRepaintNow;
};

// A window root with a recording target, for controls that must repaint.
struct TestWindow {
    TestWindow() {
        root.setBounds({0, 0, 800, 600});
        root.setRepaintTarget(&target);
    }
    Control root{"window"};
    RecordingTarget target;
};

// The control painted on its own into a picture of its size over `background`.
inline Bitmap paintOf(Control& control, Color background = colors::White) {
    Bitmap canvas(control.width(), control.height(), background);
    Painter painter(canvas);
    control.paint(painter);
    return canvas;
}

}  // namespace pellora::ui::test_support
