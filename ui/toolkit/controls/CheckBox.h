#pragma once

#include <string>

#include "ui/gfx/Color.h"
#include "ui/text/Font.h"
#include "ui/toolkit/controls/PressableControl.h"

namespace pellora::ui {

// A check box, stacked above plain controls: the square box at the left, the caption to its right,
// all on the control's own colour. A click on it, or Space while it has the focus, toggles it.
// A tab stop; a click also gives it the focus, which a dotted frame around the caption shows.
class CheckBox : public PressableControl {
  public:
    CheckBox(std::string name, FontProvider& fonts);

    static constexpr int BoxSize = 13;
    static constexpr int CaptionGap = 4;  // between the box and the caption

    bool stacksAbovePlainControls() const override { return true; }
    bool takesFocusOnClick() const override { return true; }
    bool isTabStop() const override { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);
    Color color() const { return color_; }
    void setColor(Color color);

    std::optional<FontSpec> ownFont() const override { return font_; }
    void setOwnFont(const FontSpec& font) override { setFont(font); }

    Rect boxRect() const;
    Rect captionRect() const;

    void paint(Painter& painter) override;

  private:
    // Toggles, then runs onClick.
    void activate() override;

    FontProvider* fonts_;
    std::string caption_;
    FontSpec font_;
    Color fontColor_ = colors::WindowText;
    Color color_ = colors::BtnFace;
    bool checked_ = false;
    bool tabStop_ = true;
};

}  // namespace pellora::ui
