#pragma once

#include <string_view>

#include "ui/gfx/Geometry.h"
#include "ui/text/TextWrap.h"

namespace pellora::ui {

class Font;

// The places in a message box, all measured from its client area's top-left. Lengths come
// from the message font: w is the average width of the 52 letters A–Z and a–z (rounded down),
// h the height of a line; every length given in w or h is rounded to the nearest pixel.
struct MessageBoxLayout {
    int w = 0;
    int h = 0;
    WrappedText
        text;  // wrapped at half the screen's width, cut where the box would pass the screen
    Rect textRect;
    Rect iconRect;  // empty for a box without an icon
    Rect button;
    Size client;
};

inline constexpr int MessageIconSize = 32;

// A box with the text alone: margins 2w at the sides and h above and below; the button
// 12.5w wide (or the caption's width plus 8 if more) and 1.75h high, centred, 1.25h below the
// text. However long the text, the box with a window frame around it stays within the screen:
// what does not fit is cut off and marked with an ellipsis.
MessageBoxLayout noticeBoxLayout(const Font& font, std::string_view text, Size screen,
                                 std::string_view buttonCaption);
// The same with an icon at the top-left margin and the text beside it, centred on the icon's
// height when it is shorter.
MessageBoxLayout iconBoxLayout(const Font& font, std::string_view text, Size screen,
                               std::string_view buttonCaption);

// Where a box of `size` stands centred on `screen`.
Point centredOn(const Rect& screen, Size size);

}  // namespace pellora::ui
