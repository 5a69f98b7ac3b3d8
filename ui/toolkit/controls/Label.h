#pragma once

#include <string>

#include "ui/gfx/Color.h"
#include "ui/text/Font.h"
#include "ui/toolkit/Control.h"

namespace pellora::ui {

enum class TextAlignment { Left, Centre };

// One line of text on a transparent background. With AutoSize (the default) the label takes
// the width of its text and the height of a line of its font whenever the caption or the font
// changes; its left edge stays.
class Label : public Control {
  public:
    Label(std::string name, FontProvider& fonts);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    Color color() const { return color_; }
    void setColor(Color color);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    std::optional<FontSpec> ownFont() const override { return font_; }
    void setOwnFont(const FontSpec& font) override { setFont(font); }

    void paint(Painter& painter) override;

  private:
    void adjustSize();

    FontProvider* fonts_;
    std::string caption_;
    FontSpec font_;
    Color color_ = colors::WindowText;
    TextAlignment alignment_ = TextAlignment::Left;
    bool autoSize_ = true;
};

}  // namespace pellora::ui
