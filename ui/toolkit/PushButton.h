#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Font.h"

namespace pellora::ui {

// The desktop's push button with a centred caption, as message boxes use it: a tab stop with a
// window of its own, clicked by a left press and release on it or by Space. The default button
// of a dialog wears an extra dark frame.
class PushButton : public Control {
  public:
    PushButton(std::string name, FontProvider& fonts);

    bool hasOwnWindow() const override { return true; }
    bool isTabStop() const override { return true; }
    bool takesFocusOnClick() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault);
    bool pushed() const { return pushed_; }

    std::function<void()> onClick;

    void paint(Painter& painter) override;
    void mouseDown(const MouseEvent& event) override;
    void mouseMove(const MouseEvent& event) override;
    void mouseUp(const MouseEvent& event) override;
    void mouseCaptureLost() override;
    void keyDown(const KeyEvent& event) override;
    void keyUp(const KeyEvent& event) override;
    void focusChanged(bool focused) override;

  private:
    void setPushed(bool pushed);
    void click();

    FontProvider* fonts_;
    std::string caption_;
    FontSpec font_;
    bool default_ = false;
    bool focused_ = false;
    bool tracking_ = false;
    bool pushed_ = false;
};

}  // namespace pellora::ui
