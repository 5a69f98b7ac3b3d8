#pragma once

#include <functional>
#include <string>

#include "ui/toolkit/Color.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/Font.h"

namespace pellora::ui {

// A check box with a window of its own: the square box at the left, the caption to its right,
// all on the control's own colour. A click on it, or Space while it has the focus, toggles it.
// A tab stop; a click also gives it the focus, which a dotted frame around the caption shows.
class CheckBox : public Control {
  public:
    CheckBox(std::string name, FontProvider& fonts);

    static constexpr int boxSize = 13;
    static constexpr int captionGap = 4;  // between the box and the caption

    bool hasOwnWindow() const override { return true; }
    bool isTabStop() const override { return tabStop_; }
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }
    bool takesFocusOnClick() const override { return true; }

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
    bool focused() const { return focused_; }

    // Runs after every toggle by the user.
    std::function<void()> onClick;

    std::optional<FontSpec> ownFont() const override { return font_; }
    void setOwnFont(const FontSpec& font) override { setFont(font); }

    Rect boxRect() const;
    Rect captionRect() const;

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
    void toggle();

    FontProvider* fonts_;
    std::string caption_;
    FontSpec font_;
    Color fontColor_ = colors::WindowText;
    Color color_ = colors::BtnFace;
    bool checked_ = false;
    bool tabStop_ = true;
    bool focused_ = false;
    bool tracking_ = false;  // left press or Space held
    bool pushed_ = false;    // the box shows pressed
};

}  // namespace pellora::ui
