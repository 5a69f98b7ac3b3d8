/*
 * Checks text wrapping, the layout of notice and error boxes, their centring on a screen, and how
 * a finished box closes. Most expectations are worked out by hand from a fixed-width font, so a
 * changed margin, gap or rounding shows up as an exact pixel difference. Wrapped text feeds the
 * box layout, and that layout in turn feeds the form, which the last test drives with focus, key
 * and mouse events against table fonts.
 */
#include <gtest/gtest.h>

#include "tests/support/TableFonts.h"
#include "ui/text/TextWrap.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/DensityScaling.h"
#include "ui/toolkit/boxes/MessageBoxForm.h"
#include "ui/toolkit/boxes/MessageBoxLayout.h"

namespace pellora::ui {
namespace {

// A font of fixed-width letters, so that every length is known: each character is 6 pixels
// wide and a line 13 high.
class FixedFont : public Font {
  public:
    // Width counts bytes, not characters: a two-byte letter measures 12 and the three-byte
    // ellipsis 18. The cut-off lengths expected further down depend on this.
    Size measure(std::string_view text) const override {
        return {static_cast<int>(text.size()) * 6, 13};
    }
    int lineHeight() const override { return 13; }
    void draw(Painter&, Point, std::string_view, Color) const override {}
};

TEST(TextWrapTest, BreaksBetweenWordsAtLineBreaksAndNeverInsideAWord) {
    const FixedFont font;
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // A line that fills the width exactly still fits: "SORRY, YOU" is 10 letters, 60 pixels, at a
    // width of 60. The space or line break at which a line ends belongs to neither line, and empty
    // text still gives one empty line.
    const Case cases[] = {
        {"SORRY, YOU LOST", 1000, {"SORRY, YOU LOST"}},
        {"SORRY, YOU LOST", 60, {"SORRY, YOU", "LOST"}},
        {"aaaa bbbbbbbbbbbbbbbbbbbb cc", 60, {"aaaa", "bbbbbbbbbbbbbbbbbbbb", "cc"}},
        {"one\ntwo\r\nthree", 1000, {"one", "two", "three"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        const WrappedText wrapped(font, c.text, c.width, 48);
        EXPECT_EQ(wrapped.lines(), c.lines) << c.text;
        EXPECT_EQ(wrapped.size().height, 13 * static_cast<int>(c.lines.size()));
    }
    // The unbreakable word of 20 letters sets the width, 120 pixels, although the limit was 60.
    EXPECT_EQ(WrappedText(font, "aaaa bbbbbbbbbbbbbbbbbbbb cc", 60, 48).size().width, 120);
}

TEST(TextWrapTest, TabsAdvanceToTheNextStop) {
    const FixedFont font;
    // Stops lie every 48 pixels, eight letters apart, and "b" adds 6 after the stop.
    EXPECT_EQ(WrappedText::lineWidth(font, "a\tb", 48), 48 + 6);
    // Eight letters end exactly on the stop at 48, so the tab must move on to 96 rather than take
    // no room.
    EXPECT_EQ(WrappedText::lineWidth(font, "aaaaaaaa\tb", 48), 96 + 6);
}

TEST(NoticeBoxLayoutTest, SizesFromTheMessageFontsAverageLetter) {
    const FixedFont font;  // w = 6, h = 13
    const MessageBoxLayout box = noticeBoxLayout(font, "CONGRATULATIONS!!!", {1024, 768}, "OK");
    EXPECT_EQ(box.w, 6);
    EXPECT_EQ(box.h, 13);
    // The caption has 18 characters, 108 pixels, so the client area is 132 wide and 78 high, and
    // the button starts at (132 - 75) / 2 = 28.
    const int textWidth = 18 * 6;
    EXPECT_EQ(box.textRect, (Rect{12, 13, textWidth, 13}));
    // Button: 12.5w = 75, 1.75h = 22.75 → 23; 1.25h = 16.25 → 16.
    EXPECT_EQ(box.button.width, 75);
    EXPECT_EQ(box.button.height, 23);
    EXPECT_EQ(box.client, (Size{textWidth + 24, 13 + 16 + 23 + 26}));
    EXPECT_EQ(box.button.top, 13 + 13 + 16);
    EXPECT_EQ(box.button.left, (box.client.width - 75) / 2);
    EXPECT_TRUE(box.iconRect.empty());
}

TEST(NoticeBoxLayoutTest, ShortTextTakesTheButtonsWidthAndLongTextWrapsAtHalfTheScreen) {
    const FixedFont font;
    // "Hi" is only 12 pixels wide, so the button's 75 decides the width, plus 12 at either side.
    EXPECT_EQ(noticeBoxLayout(font, "Hi", {1024, 768}, "OK").client.width, 75 + 24);
    // The two words need 41 letters, 246 pixels, on one line, but half of a 300 pixel screen is
    // 150, so they break at the space.
    const MessageBoxLayout wrapped =
        noticeBoxLayout(font, std::string(20, 'x') + " " + std::string(20, 'y'), {300, 768}, "OK");
    EXPECT_EQ(wrapped.text.lines().size(), 2u);
    EXPECT_EQ(wrapped.textRect.height, 26);
    // A long caption widens the button to the caption plus 8.
    EXPECT_EQ(noticeBoxLayout(font, "Hi", {1024, 768}, std::string(20, 'c')).button.width, 128);
}

TEST(NoticeBoxLayoutTest, HalfLengthsRoundToTheNearestPixel) {
    // Letters of 7 by 14 make all three scaled lengths end in exactly one half, and each is
    // expected to round up.
    class Font7 : public FixedFont {
        Size measure(std::string_view text) const override {
            return {static_cast<int>(text.size()) * 7, 14};
        }
        int lineHeight() const override { return 14; }
    };
    const MessageBoxLayout box = noticeBoxLayout(Font7(), "x", {1024, 768}, "OK");
    EXPECT_EQ(box.button.width, 88);          // 12.5 × 7 = 87.5
    EXPECT_EQ(box.button.height, 25);         // 1.75 × 14 = 24.5
    EXPECT_EQ(box.button.top, 14 + 14 + 18);  // 1.25 × 14 = 17.5
}

TEST(ErrorBoxLayoutTest, IconStandsAtTheMarginAndTheTextBesideIt) {
    const FixedFont font;
    const MessageBoxLayout box = iconBoxLayout(font, "File access denied.", {1024, 768}, "OK");
    EXPECT_EQ(box.iconRect, (Rect{12, 13, 32, 32}));
    EXPECT_EQ(box.textRect.left, 12 + 32 + 12);
    // The text is centred against the taller icon: (32 - 13) / 2 = 9 rows below the icon's top, at
    // 22.
    EXPECT_EQ(box.textRect.top, 13 + (32 - 13) / 2);
    EXPECT_EQ(box.client.height, 32 + 16 + 23 + 26);
    EXPECT_EQ(box.client.width, 32 + 12 + 19 * 6 + 24);
}

TEST(ErrorBoxLayoutTest, TextTooLargeForTheScreenIsCutWithAnEllipsis) {
    // w = 6, h = 13: on a 1024 x 768 screen the text may take 1024 - 26 - 24 - 44 = 930 pixels
    // (155 bytes) across and 768 - 52 - (26 + 16 + 23) = 651 pixels (50 lines) down.
    const FixedFont font;
    const Size screen{1024, 768};
    const std::string ellipsis = "\u2026";
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int k = 0; k < times; ++k)
            text += piece;
        return text;
    };
    std::string manyLines;
    std::vector<std::string> firstFifty;
    for (int k = 0; k < 10'000; ++k) {
        manyLines += std::to_string(k) + "\n";
        if (k < 50)
            firstFifty.push_back(std::to_string(k));
    }
    firstFifty.back() += ellipsis;
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // The ellipsis takes 3 of the 155 bytes in a line, leaving 152: a quote and 151 sevens, 152
    // times "x", or 76 two-byte letters. A word cut short does not end the text, as the words
    // after it still get their own line.
    const Case cases[] = {
        // A progress file's megabyte-long first line, quoted in a conversion error.
        {"a megabyte-long word",
         "'" + std::string(1 << 20, '7') + "' is not a valid integer value.",
         {"'" + std::string(151, '7') + ellipsis, "is not a valid integer value."}},
        // A file with line feeds only is read as one line holding them all.
        {"ten thousand lines", manyLines, firstFifty},
        // A character of two bytes is never cut in half.
        {"two-byte characters",
         std::string(20'000, 'x') + " " + repeated("\u00e9", 1000),
         {std::string(152, 'x') + ellipsis, repeated("\u00e9", 76) + ellipsis}},
    };
    for (const Case& c : cases) {
        const MessageBoxLayout box = iconBoxLayout(font, c.text, screen, "OK");
        EXPECT_EQ(box.text.lines(), c.lines) << c.what;
        EXPECT_LE(box.client.width, screen.width) << c.what;
        EXPECT_LE(box.client.height, screen.height) << c.what;
    }
}

TEST(BoxPlacementTest, CentresOnTheScreen) {
    EXPECT_EQ(centredOn({0, 0, 1024, 768}, {200, 100}), (Point{412, 334}));
    // The screen's own left edge is added, and an odd remainder rounds down: (1280 - 201) / 2 =
    // 539.
    EXPECT_EQ(centredOn({1280, 0, 1280, 1024}, {201, 100}), (Point{1280 + 539, 462}));
}

TEST(MessageBoxFormTest, OkEnterEscapeEachCloseIt) {
    FontFaceProvider fonts = test_support::tableFonts();
    Application app{"Pellora"};
    const auto font = fonts.font(test_support::DesktopMessageFont);
    // Each way of closing needs a new box, since a closed one could not show that the next key or
    // click works.
    const auto make = [&] {
        return std::make_unique<MessageBoxForm>(
            app, fonts, test_support::DesktopMessageFont,
            noticeBoxLayout(*font, "SORRY, YOU LOST", {1024, 768}, "OK"), std::nullopt);
    };
    for (const Key key : {Key::Enter, Key::Escape}) {
        auto box = make();
        // Focus has to arrive first; the button then holds it before the key is sent.
        box->dispatch(events::FocusIn{});
        EXPECT_EQ(box->focus().focused(), &box->okButton());
        box->dispatch(events::KeyDown{{key}});
        EXPECT_TRUE(box->closed());
    }
    auto box = make();
    const Rect ok = box->okButton().bounds();
    // Pressing alone must leave the box open; it closes on the release over the button.
    box->dispatch(events::MouseDown{{ok.left + 3, ok.top + 3}});
    EXPECT_FALSE(box->closed());
    box->dispatch(events::MouseUp{{ok.left + 3, ok.top + 3}});
    EXPECT_TRUE(box->closed());
}

}  // namespace
}  // namespace pellora::ui
