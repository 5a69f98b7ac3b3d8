#pragma once

#include <string>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Color.h"
#include "ui/gfx/Painter.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

enum class TVrGradDirection {
    gdUpDown,
    gdUpDownHalf,
    gdLeftRight,
    gdLeftRightHalf,
    gdChord1,
    gdChord2
};

struct GradientLook {
    Color startColor = colors::Lime;
    Color endColor = colors::Black;
    TVrGradDirection direction = TVrGradDirection::gdUpDown;
    bool swapColors = false;
    int colorWidth = 1;  // band width in pixels, at least 1
    friend bool operator==(const GradientLook&, const GradientLook&) = default;
};

// Step d of n from c1 toward c2, each of red, green and blue on its own:
// c1 + (c2 − c1) × d / n, the division truncating toward zero. Steps past n (a band wider than
// one pixel can overshoot) stay within 0 … 255; with n = 0 the result is c1.
Color gradientStep(Color c1, Color c2, int d, int n);

// A gradient as the lines it is made of: one colour for each row, each column or each
// diagonal, a few hundred colours where the whole picture would take hundreds of kilobytes.
class GradientLines {
  public:
    GradientLines() = default;
    GradientLines(Size size, const GradientLook& look);
    Size size() const { return size_; }
    const GradientLook& look() const { return look_; }
    // Paints the gradient with its top-left corner at the painter's origin.
    void paint(Painter& painter) const;

  private:
    enum class Axis { Rows, Columns, Diagonals };
    Size size_;
    GradientLook look_;
    Axis axis_ = Axis::Rows;
    bool fromBottomLeft_ = false;
    // One colour a row.
    std::vector<Color> rowColors_;
    // One colour a column, or a diagonal: each row shows a part of it.
    Bitmap line_;
};

// The whole gradient for an area of `size`.
Bitmap renderGradient(Size size, const GradientLook& look);

// A gradient backdrop. Its lines are worked out once per size and look and then only copied,
// as the panels behind it repaint often.
class TVrGradient : public Control {
  public:
    explicit TVrGradient(std::string name);

    Color startColor() const { return look_.startColor; }
    void setStartColor(Color color);
    Color endColor() const { return look_.endColor; }
    void setEndColor(Color color);
    TVrGradDirection direction() const { return look_.direction; }
    void setDirection(TVrGradDirection direction);
    bool swapColors() const { return look_.swapColors; }
    void setSwapColors(bool swap);
    int colorWidth() const { return look_.colorWidth; }
    void setColorWidth(int width);  // below 1 is stored as 1

    const GradientLook& look() const { return look_; }

    void paint(Painter& painter) override;
    bool opaque() const override { return true; }

  private:
    GradientLook look_;
    GradientLines lines_;
};

}  // namespace pellora::ui
