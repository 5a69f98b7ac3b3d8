/*
 * Computes message box geometry in three steps: measure derives the font units, the button size
 * and the wrapped text, the public functions place the text and icon, and finish sizes the client
 * area and positions the button. The order matters, because each step reads what the one before it
 * stored.
 */
#include "ui/toolkit/boxes/MessageBoxLayout.h"

#include <algorithm>

#include "ui/text/Font.h"
#include "ui/toolkit/DensityScaling.h"

namespace pellora::ui {

namespace {

constexpr int TabColumns = 8;

MessageBoxLayout measure(const Font& font, std::string_view text, Size screen,
                         std::string_view buttonCaption, bool withIcon) {
    MessageBoxLayout layout;
    const Size letters = font.measure("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int w = layout.w = letters.width / 52;
    const int h = layout.h = letters.height;
    // With w = 6 and h = 13 the button is 75 wide, unless the caption needs more, and 22.75
    // rounded to 23 high.
    layout.button = {0, 0, std::max(scaleRounded(25, w, 2), font.measure(buttonCaption).width + 8),
                     scaleRounded(7, h, 4)};
    // The screen less room for the window's frame (h at each side) and title bar (2h), then
    // less the margins, the icon beside the text and the button row.
    const int besideText = withIcon ? MessageIconSize + 2 * w : 0;
    // Needs the button's height, so the button is sized first. On an 800 × 600 screen with w = 6,
    // h = 13 and no icon, the text gets 750 × 483; an icon takes another 44 off the width.
    const Size textRoom{
        screen.width - 2 * h - 4 * w - besideText,
        screen.height - 4 * h - (2 * h + scaleRounded(5, h, 4) + layout.button.height)};
    layout.text = WrappedText::fitted(font, text, screen.width / 2, TabColumns * w, textRoom);
    return layout;
}

void finish(MessageBoxLayout& layout, Size content) {
    const int w = layout.w;
    const int h = layout.h;
    const int gap = scaleRounded(5, h, 4);
    // For w = 6, h = 13 and 200 × 26 content, the client area is 224 × 91 and the button starts at
    // (74, 55), which leaves h below it.
    layout.client = {std::max(content.width, layout.button.width) + 4 * w,
                     content.height + gap + layout.button.height + 2 * h};
    layout.button.left = (layout.client.width - layout.button.width) / 2;
    layout.button.top = h + content.height + gap;
}

}  // namespace

MessageBoxLayout noticeBoxLayout(const Font& font, std::string_view text, Size screen,
                                 std::string_view buttonCaption) {
    MessageBoxLayout layout = measure(font, text, screen, buttonCaption, false);
    const Size textSize = layout.text.size();
    layout.textRect = {2 * layout.w, layout.h, textSize.width, textSize.height};
    finish(layout, textSize);
    return layout;
}

MessageBoxLayout iconBoxLayout(const Font& font, std::string_view text, Size screen,
                               std::string_view buttonCaption) {
    MessageBoxLayout layout = measure(font, text, screen, buttonCaption, true);
    const Size textSize = layout.text.size();
    const int contentHeight = std::max(textSize.height, MessageIconSize);
    layout.iconRect = {2 * layout.w, layout.h, MessageIconSize, MessageIconSize};
    // A single 13-pixel line beside the 32-pixel icon moves down by 9; text taller than the icon
    // starts at the margin.
    layout.textRect = {layout.iconRect.right() + 2 * layout.w,
                       layout.h + (contentHeight - textSize.height) / 2, textSize.width,
                       textSize.height};
    finish(layout, {MessageIconSize + 2 * layout.w + textSize.width, contentHeight});
    return layout;
}

Point centredOn(const Rect& screen, Size size) {
    return {screen.left + (screen.width - size.width) / 2,
            screen.top + (screen.height - size.height) / 2};
}

}  // namespace pellora::ui
