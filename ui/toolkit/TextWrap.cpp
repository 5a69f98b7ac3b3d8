/*
 * Breaks text into lines for a given width, measures them and draws them. The constructor splits
 * the text at line breaks, fills lines word by word and stores lines_ and size_; draw() repeats
 * the stored lines without wrapping again, so it needs the same font for the size to hold.
 * lineWidth and draw() each apply the tab rule, and the two must stay in agreement.
 */
#include "ui/toolkit/TextWrap.h"

#include <algorithm>

#include "ui/toolkit/Font.h"

namespace pellora::ui {

namespace {

// Yields at least one piece, even for empty text, and "a\n" gives "a" and an empty one. The views
// point into the caller's text.
std::vector<std::string_view> splitParagraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        paragraphs.push_back(text.substr(start, i - start));
        // A carriage return and line feed pair counts as one break, so "a\r\nb" gives two
        // paragraphs, not three.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

// Pieces of one paragraph that may not be split: runs of non-blanks with the blanks before
// them, so that the blanks at a break can be dropped.
std::vector<std::string_view> words(std::string_view paragraph) {
    // " a  b" gives " a" and "  b". Only spaces separate words; a tab stays inside its word.
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = start;
        while (end < paragraph.size() && paragraph[end] == ' ')
            ++end;
        while (end < paragraph.size() && paragraph[end] != ' ')
            ++end;
        result.push_back(paragraph.substr(start, end - start));
        start = end;
    }
    return result;
}

std::string_view withoutLeadingBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

}  // namespace

int WrappedText::lineWidth(const Font& font, std::string_view line, int tabWidth) {
    int x = 0;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        x += font.measure(line.substr(start, tab - start)).width;
        // A tab moves to the next stop past x: with stops every 40, both 40 and 50 go to 80.
        // Without a positive tab width it takes no room.
        x = tabWidth > 0 ? (x / tabWidth + 1) * tabWidth : x;
        start = tab + 1;
    }
    return x + font.measure(line.substr(start)).width;
}

WrappedText::WrappedText(const Font& font, std::string_view text, int maxWidth, int tabWidth)
    : tabWidth_(tabWidth) {
    for (std::string_view paragraph : splitParagraphs(text)) {
        std::string line;
        for (std::string_view word : words(paragraph)) {
            // The whole line is measured again for each word, because the width of a tab depends
            // on where it starts.
            std::string candidate = line + std::string(word);
            // A word wider than maxWidth is not split: on an empty line it is accepted and sticks
            // out.
            if (!line.empty() && lineWidth(font, candidate, tabWidth) > maxWidth) {
                lines_.push_back(line);
                candidate = std::string(withoutLeadingBlanks(word));
            }
            line = std::move(candidate);
        }
        // Runs for an empty paragraph too, so a blank line keeps its height.
        lines_.push_back(line);
    }
    int width = 0;
    for (const std::string& l : lines_)
        width = std::max(width, lineWidth(font, l, tabWidth));
    size_ = {width, static_cast<int>(lines_.size()) * font.lineHeight()};
}

void WrappedText::draw(Painter& painter, const Font& font, Point topLeft, Color color) const {
    int y = topLeft.y;
    for (const std::string& line : lines_) {
        int x = topLeft.x;
        std::size_t start = 0;
        const std::string_view view = line;
        for (std::size_t tab = view.find('\t'); tab != std::string_view::npos;
             tab = view.find('\t', start)) {
            const std::string_view piece = view.substr(start, tab - start);
            font.draw(painter, {x, y}, piece, color);
            // Stops count from the left edge of the text, not of the painter: with topLeft.x at
            // 10, stops every 40 and a first piece 50 wide, the next piece starts at 10 + 80 = 90.
            const int offset = x - topLeft.x + font.measure(piece).width;
            x = topLeft.x + (tabWidth_ > 0 ? (offset / tabWidth_ + 1) * tabWidth_ : offset);
            start = tab + 1;
        }
        font.draw(painter, {x, y}, view.substr(start), color);
        y += font.lineHeight();
    }
}

}  // namespace pellora::ui
