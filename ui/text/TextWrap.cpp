#include "ui/text/TextWrap.h"

#include <algorithm>
#include <limits>

#include "ui/text/Font.h"

namespace pellora::ui {

namespace {

std::vector<std::string_view> splitParagraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        paragraphs.push_back(text.substr(start, i - start));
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

constexpr std::string_view Ellipsis = "\u2026";

// Moves a cut at `length` back to the start of the UTF-8 character it falls in. A character is
// at most four bytes long; a longer run of continuation bytes is malformed, and each of its
// bytes shows as a character of its own.
std::size_t characterStart(std::string_view s, std::size_t length) {
    const auto continues = [&s](std::size_t i) {
        return (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
    };
    for (int back = 0; back < 3 && length > 0 && length < s.size() && continues(length); ++back)
        --length;
    return length;
}

// The longest start of `line`, ending between two characters, that fits in `width` with an
// ellipsis after it; followed by the ellipsis. Widths only grow as a line grows, so the length
// is found by halving.
std::string cutWithEllipsis(const Font& font, std::string_view line, int width, int tabWidth) {
    const auto fits = [&](std::size_t length) {
        const std::string candidate = std::string(line.substr(0, length)) + std::string(Ellipsis);
        return WrappedText::lineWidth(font, candidate, tabWidth) <= width;
    };
    std::size_t good = 0;
    std::size_t bad = line.size() + 1;
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (fits(characterStart(line, middle)) ? good : bad) = middle;
    }
    return std::string(line.substr(0, characterStart(line, good))) + std::string(Ellipsis);
}

}  // namespace

int WrappedText::lineWidth(const Font& font, std::string_view line, int tabWidth) {
    int x = 0;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        x += font.measure(line.substr(start, tab - start)).width;
        x = tabWidth > 0 ? (x / tabWidth + 1) * tabWidth : x;
        start = tab + 1;
    }
    return x + font.measure(line.substr(start)).width;
}

WrappedText::WrappedText(const Font& font, std::string_view text, int maxWidth, int tabWidth)
    : tabWidth_(tabWidth) {
    wrap(font, text, maxWidth, std::numeric_limits<std::size_t>::max());
    measureLines(font);
}

WrappedText WrappedText::fitted(const Font& font, std::string_view text, int maxWidth, int tabWidth,
                                Size box) {
    WrappedText fitted;
    fitted.tabWidth_ = tabWidth;
    const auto linesThatFit =
        static_cast<std::size_t>(std::max(1, box.height / std::max(1, font.lineHeight())));
    // One line more than fits is enough to know that the text must be cut.
    fitted.wrap(font, text, maxWidth, linesThatFit + 1);
    const bool textLeftOut = fitted.lines_.size() > linesThatFit;
    fitted.lines_.resize(std::min(fitted.lines_.size(), linesThatFit));
    for (std::string& line : fitted.lines_) {
        const bool lastOfACutText = textLeftOut && &line == &fitted.lines_.back();
        if (lastOfACutText || lineWidth(font, line, tabWidth) > box.width)
            line = cutWithEllipsis(font, line, box.width, tabWidth);
    }
    fitted.measureLines(font);
    return fitted;
}

void WrappedText::wrap(const Font& font, std::string_view text, int maxWidth,
                       std::size_t lineLimit) {
    for (std::string_view paragraph : splitParagraphs(text)) {
        std::string line;
        for (std::string_view word : words(paragraph)) {
            std::string candidate = line + std::string(word);
            if (!line.empty() && lineWidth(font, candidate, tabWidth_) > maxWidth) {
                lines_.push_back(line);
                if (lines_.size() >= lineLimit)
                    return;
                candidate = std::string(withoutLeadingBlanks(word));
            }
            line = std::move(candidate);
        }
        lines_.push_back(line);
        if (lines_.size() >= lineLimit)
            return;
    }
}

void WrappedText::measureLines(const Font& font) {
    int width = 0;
    for (const std::string& l : lines_)
        width = std::max(width, lineWidth(font, l, tabWidth_));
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
            const int offset = x - topLeft.x + font.measure(piece).width;
            x = topLeft.x + (tabWidth_ > 0 ? (offset / tabWidth_ + 1) * tabWidth_ : offset);
            start = tab + 1;
        }
        font.draw(painter, {x, y}, view.substr(start), color);
        y += font.lineHeight();
    }
}

}  // namespace pellora::ui
