#pragma once

#include <string>

#include "ui/toolkit/Color.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

enum class Bevel { None, Raised, Lowered };

// A container with a window of its own: a face of its colour inside a bevel of `bevelWidth`
// one-pixel rings. Aligned children share the area inside the bevel.
class Panel : public Control {
  public:
    explicit Panel(std::string name);

    bool hasOwnWindow() const override { return true; }
    bool opaque() const override { return true; }

    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel bevel);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);
    Color color() const { return color_; }
    void setColor(Color color);

    Rect alignArea() const override;
    void paint(Painter& painter) override;

  private:
    int borderInset() const;

    Bevel bevelOuter_ = Bevel::Raised;
    int bevelWidth_ = 1;
    Color color_ = colors::BtnFace;
};

}  // namespace pellora::ui
