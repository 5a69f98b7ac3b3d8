#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/gfx/Color.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

class Font;
class Painter;

// Text broken into lines the way the desktop's word-wrapping labels break it: at line breaks,
// and between words where the next word would pass the width. A word wider than the width
// keeps a line of its own, unbroken. Tabs advance to the next multiple of `tabWidth`.
class WrappedText {
  public:
    WrappedText() = default;
    WrappedText(const Font& font, std::string_view text, int maxWidth, int tabWidth);
    // The same, cut to fit in `box`, however long the text: a line wider than the box is cut
    // between two characters, and when there are more lines than the box's height holds, the
    // last one that fits is cut there. Each cut ends in an ellipsis ("…"). One line, if only
    // the ellipsis, always shows.
    static WrappedText fitted(const Font& font, std::string_view text, int maxWidth, int tabWidth,
                              Size box);

    const std::vector<std::string>& lines() const { return lines_; }
    // The widest line by the number of lines; an empty text is one empty line.
    Size size() const { return size_; }
    void draw(Painter& painter, const Font& font, Point topLeft, Color color) const;

    // The width of one line, tabs expanded.
    static int lineWidth(const Font& font, std::string_view line, int tabWidth);

  private:
    // Wraps until the text ends or `lineLimit` lines are made.
    void wrap(const Font& font, std::string_view text, int maxWidth, std::size_t lineLimit);
    void measureLines(const Font& font);

    std::vector<std::string> lines_;
    int tabWidth_ = 0;
    Size size_;
};

}  // namespace pellora::ui
