#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/gfx/Color.h"
#include "ui/gfx/Painter.h"
#include "ui/text/Font.h"
#include "ui/toolkit/controls/PressableControl.h"

namespace pellora::ui {

enum class TButtonBevel { bbLowered, bbNone, bbRaised };

enum class TButtonAlignment {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight
};

enum class ButtonLook { Up, Pressed, Disabled };

// Everything that decides how a colour button looks, given its font, look and focus.
struct ColorButtonFace {
    std::string caption;
    Color color = colors::BtnFace;
    Color fontColor = colors::WindowText;
    TButtonBevel bevelStyle = TButtonBevel::bbRaised;
    int bevelSize = 2;
    int spacing = 2;
    TButtonAlignment alignment = TButtonAlignment::alMiddleCenter;
    bool showFocus = true;  // focus frame while focused
    bool showKey = true;    // accelerator underlined
};

// Top-left of a caption of `text` size in a button of `button` size whose caption area starts
// `margin` pixels in from every edge, moved right and down by `shift`.
Point colorButtonCaptionPosition(Size button, int margin, Size text, TButtonAlignment alignment,
                                 int shift);

// Paints the button, `size` large, clipped to it.
void paintColorButton(Painter& painter, Size size, const Font& font, const ColorButtonFace& face,
                      ButtonLook look, bool focused);

// A bevelled push button in a colour of its own. It stacks above plain controls and is a tab stop.
// It clicks on a left press released inside it, on Space released after it went down here, on
// Enter released, and on its accelerator letter. A double click gives one click.
class TColorButton : public PressableControl {
  public:
    TColorButton(std::string name, FontProvider& fonts);

    const std::string& caption() const { return face_.caption; }
    void setCaption(std::string caption);
    Color color() const { return face_.color; }
    void setColor(Color color);
    const FontSpec& font() const { return fontSpec_; }
    void setFont(const FontSpec& font);
    Color fontColor() const { return face_.fontColor; }
    void setFontColor(Color color);
    TButtonBevel bevelStyle() const { return face_.bevelStyle; }
    void setBevelStyle(TButtonBevel style);
    int bevelSize() const { return face_.bevelSize; }
    void setBevelSize(int size);  // below 1 is stored as 1
    int spacing() const { return face_.spacing; }
    void setSpacing(int spacing);  // below 0 is stored as 0
    TButtonAlignment alignment() const { return face_.alignment; }
    void setAlignment(TButtonAlignment alignment);
    bool showFocus() const { return face_.showFocus; }
    void setShowFocus(bool show);
    bool showKey() const { return face_.showKey; }
    void setShowKey(bool show);
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }

    ButtonLook look() const;

    bool stacksAbovePlainControls() const override { return true; }
    bool isTabStop() const override { return tabStop_; }
    std::optional<FontSpec> ownFont() const override { return fontSpec_; }
    void setOwnFont(const FontSpec& font) override { setFont(font); }

    void paint(Painter& painter) override;
    // Besides Space: the accelerator letter clicks as it goes down, Enter as it comes up.
    void keyDown(const KeyEvent& event) override;
    void keyUp(const KeyEvent& event) override;

  private:
    FontProvider& fonts_;
    FontSpec fontSpec_;
    std::shared_ptr<const Font> font_;
    ColorButtonFace face_;
    bool tabStop_ = true;
};

}  // namespace pellora::ui
