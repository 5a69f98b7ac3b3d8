#pragma once

#include <string>

#include "ui/gfx/Color.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

// A container stacked above plain controls: a face of its colour inside a raised bevel of
// `bevelWidth` rings, one pixel each at 96 dpi. Aligned children share the area inside the bevel.
class Panel : public Control {
  public:
    explicit Panel(std::string name);

    bool stacksAbovePlainControls() const override { return true; }
    bool opaque() const override { return true; }

    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);  // below 1 is stored as 1
    Color color() const { return color_; }
    void setColor(Color color);

    Rect alignArea() const override;
    void paint(Painter& painter) override;

  protected:
    void densityScaleChanged() override;

  private:
    // The bevel's rings are as thick as the density makes them.
    int bevelThickness() const;

    int bevelWidth_ = 1;
    Color color_ = colors::BtnFace;
};

}  // namespace pellora::ui
