/*
 * Separates a caption's accelerator mark from its visible text, then uses the remembered index to
 * find the key and its underline.
 */
#include "ui/widgets/AcceleratedCaption.h"

#include <cctype>

namespace pellora::ui {

AcceleratedCaption::AcceleratedCaption(std::string_view caption) : text(caption) {
    const std::size_t ampersand = text.find('&');
    if (ampersand == std::string::npos)
        return;
    text.erase(ampersand, 1);
    // After the erase the same index names the marked character: "E&xit" becomes "Exit" with key
    // 1. A trailing "&" marks nothing.
    if (ampersand < text.size())
        key = ampersand;
}

char32_t AcceleratedCaption::keyCharacter() const {
    if (!key)
        return 0;
    // std::tolower is undefined for negative values other than EOF.
    const auto c = static_cast<unsigned char>(text[*key]);
    return static_cast<char32_t>(std::tolower(c));
}

void drawAcceleratorUnderline(Painter& painter, const Font& font, Point at,
                              const AcceleratedCaption& caption, Color color) {
    if (!caption.key)
        return;
    const std::string_view text = caption.text;
    const int from = font.measure(text.substr(0, *caption.key)).width;
    const int to = font.measure(text.substr(0, *caption.key + 1)).width;
    painter.horizontalLine(at.x + from, at.x + to, at.y + font.measure("ABC").height, color);
}

}  // namespace pellora::ui
