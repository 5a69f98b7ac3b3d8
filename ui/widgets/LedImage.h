#pragma once

#include <cstdint>
#include <vector>

#include "ui/gfx/Color.h"
#include "ui/gfx/DensityScale.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/Painter.h"

namespace pellora::ui {

// What an LED picture says about one pixel. The colours are chosen only when the picture is
// drawn, so one built-in picture serves every palette.
enum class LedPixel : std::uint8_t { Background, Lit, Unlit };

// The two colours of an LED picture: unlit segments in `low`, lit ones in `high`.
struct TVrPalette {
    Color low = colors::Green;
    Color high = colors::Lime;
    friend bool operator==(const TVrPalette&, const TVrPalette&) = default;
};

// A built-in LED picture as pixel kinds, row 0 at the top.
class LedImage {
  public:
    LedImage(int width, int height);  // all background

    int width() const { return width_; }
    int height() const { return height_; }
    LedPixel at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, LedPixel kind) { pixels_[index(x, y)] = kind; }
    const LedPixel* row(int y) const { return pixels_.data() + index(0, y); }

  private:
    std::size_t index(int x, int y) const;

    int width_;
    int height_;
    std::vector<LedPixel> pixels_;
};

// `image`, `cells` equal cells side by side, with each cell scaled to the size `scale` gives
// it; every new pixel takes the kind of the pixel under its centre, so that a segment stays one
// solid colour and a whole ratio repeats each pixel.
LedImage scaledCells(const LedImage& image, int cells, DensityScale scale);

// Draws the part `source` of `image` with its top-left at `at`: lit pixels in the palette's high
// colour, unlit ones in its low colour; background pixels leave what lies below.
void drawLedImage(Painter& painter, const LedImage& image, const Rect& source, Point at,
                  const TVrPalette& palette);

}  // namespace pellora::ui
