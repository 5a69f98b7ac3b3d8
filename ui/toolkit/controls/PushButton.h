#pragma once

#include <string>

#include "ui/text/Font.h"
#include "ui/toolkit/controls/PressableControl.h"

namespace pellora::ui {

// The desktop's push button with a centred caption, as message boxes use it: a tab stop that
// stacks above plain controls, clicked by a left press and release on it or by Space. The
// default button of a dialog wears an extra dark frame.
class PushButton : public PressableControl {
  public:
    PushButton(std::string name, FontProvider& fonts);

    bool stacksAbovePlainControls() const override { return true; }
    bool takesFocusOnClick() const override { return true; }
    bool isTabStop() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault);

    void paint(Painter& painter) override;

  private:
    FontProvider* fonts_;
    std::string caption_;
    FontSpec font_;
    bool default_ = false;
};

}  // namespace pellora::ui
