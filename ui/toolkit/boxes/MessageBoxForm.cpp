/*
 * Shows a message from a layout computed beforehand: the constructor places the button and sizes
 * the form, and painting uses the same layout's rectangles. Closing only sets a flag, which has to
 * be read through closed().
 */
#include "ui/toolkit/boxes/MessageBoxForm.h"

#include <utility>

#include "ui/gfx/Painter.h"

namespace pellora::ui {

MessageBoxForm::MessageBoxForm(Application& application, FontProvider& fonts, const FontSpec& font,
                               MessageBoxLayout layout, std::optional<Bitmap> icon)
    : Form("TMessageForm", application),
      fonts_(&fonts),
      layout_(std::move(layout)),
      icon_(std::move(icon)),
      ok_("OK", fonts) {
    setFont(font);
    ok_.setCaption("OK");
    ok_.setFont(font);
    ok_.setDefault(true);
    ok_.setBounds(layout_.button);
    ok_.setParent(*this);
    ok_.onClick = [this] { close(); };
    resize(layout_.client);
}

void MessageBoxForm::paint(Painter& painter) {
    // The base paints first, so the icon and text land on top of what it draws.
    Form::paint(painter);
    if (icon_)
        painter.drawBitmap(*icon_, {layout_.iconRect.left, layout_.iconRect.top});
    layout_.text.draw(painter, *fonts_->font(font()), {layout_.textRect.left, layout_.textRect.top},
                      colors::WindowText);
}

bool MessageBoxForm::dialogKey(const KeyEvent& key) {
    // False tells the caller that the key was not used here.
    if (key.key != Key::Enter && key.key != Key::Escape)
        return false;
    close();
    return true;
}

}  // namespace pellora::ui
