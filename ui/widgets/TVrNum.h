#pragma once

#include <string>

#include "ui/gfx/Color.h"
#include "ui/gfx/Painter.h"
#include "ui/toolkit/Control.h"
#include "ui/widgets/LedStrips.h"
#include "ui/widgets/OffscreenFrame.h"

namespace pellora::ui {

enum class TVrNumAlignment { naLeftJustify, naCenter, naRightJustify };

// Everything but the value that decides how an LED number display looks.
struct VrNumLook {
    bool signCell = false;  // a cell in front of the digits for the sign
    int digits = 4;
    TVrNumStyle style = TVrNumStyle::ns13x24;
    int spacing = 2;
    TVrNumAlignment alignment = TVrNumAlignment::naCenter;
    bool leadingZero = false;
    bool zeroBlank = false;
    TVrPalette palette;
    Color color = colors::Black;
    DensityScale scale;  // of the cells and the spacing
};

// The characters of the digit cells: the decimal digits of |value|, padded on the left to
// `digits` places with "0" (leadingZero) or blanks. A longer number is kept whole. With
// zeroBlank the value 0 shows as blank places only.
std::string vrNumText(int value, int digits, bool leadingZero, bool zeroBlank);

// Left edge of a row of cells `blockWidth` wide in a widget `widgetWidth` wide; may be negative.
int vrNumBlockLeft(TVrNumAlignment alignment, int widgetWidth, int blockWidth);

// Paints the whole display, `size` large, clipped to it.
void paintVrNum(Painter& painter, Size size, const VrNumLook& look, int value);

// An LED number display. Every write of its value is clamped into Min … Max, and a write that
// changes the value is on screen before the write returns.
class TVrNum : public Control {
  public:
    explicit TVrNum(std::string name);

    int value() const { return value_; }
    void setValue(int value);
    int min() const { return min_; }
    int max() const { return max_; }
    // Changing a bound clamps the held value into the new range. A sign cell is shown while
    // Min is below 0.
    void setMin(int min);
    void setMax(int max);
    int digits() const { return look_.digits; }
    void setDigits(int digits);  // kept within 1 … 16
    TVrNumStyle style() const { return look_.style; }
    void setStyle(TVrNumStyle style);
    int spacing() const { return look_.spacing; }
    void setSpacing(int spacing);
    TVrNumAlignment alignment() const { return look_.alignment; }
    void setAlignment(TVrNumAlignment alignment);
    const TVrPalette& palette() const { return look_.palette; }
    void setPalette(const TVrPalette& palette);
    Color color() const { return look_.color; }
    void setColor(Color color);

    const VrNumLook& look() const { return look_; }

    void paint(Painter& painter) override;

  protected:
    void densityScaleChanged() override { look_.scale = densityScale(); }

  private:
    int clamped(int value) const;
    VrNumLook look_;
    int min_ = 0;
    int max_ = 9999;
    int value_ = 0;
    OffscreenFrame frame_;
};

}  // namespace pellora::ui
