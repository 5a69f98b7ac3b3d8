#pragma once

#include <optional>
#include <string>

#include "ui/gfx/Bitmap.h"
#include "ui/toolkit/Form.h"
#include "ui/toolkit/boxes/MessageBoxLayout.h"
#include "ui/toolkit/controls/PushButton.h"

namespace pellora::ui {

// The inside of a message box: an optional icon, the wrapped text and one OK button that is
// both the default and the cancel button. The OK button, Enter, Escape and the window's close
// button all close it alike.
class MessageBoxForm final : public Form {
  public:
    MessageBoxForm(Application& application, FontProvider& fonts, const FontSpec& font,
                   MessageBoxLayout layout, std::optional<Bitmap> icon);

    bool closed() const { return closed_; }
    void close() { closed_ = true; }
    const MessageBoxLayout& layout() const { return layout_; }
    PushButton& okButton() { return ok_; }

  protected:
    void paint(Painter& painter) override;
    bool dialogKey(const KeyEvent& key) override;

  private:
    FontProvider* fonts_;
    MessageBoxLayout layout_;
    std::optional<Bitmap> icon_;
    PushButton ok_;
    bool closed_ = false;
};

}  // namespace pellora::ui
