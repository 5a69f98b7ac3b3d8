// The caption widgets with the fonts the program really draws in: the table's faces.
#include <gtest/gtest.h>

#include "tests/support/TableFonts.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/TColorButton.h"
#include "ui/widgets/TfcLabel.h"

namespace pellora::ui {
namespace {

using test_support::paintOf;

struct InkBox {
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;  // inclusive
    int bottom = -1;
    bool empty() const { return right < left; }
};

// The smallest box around every pixel of `area` that differs from `background`.
InkBox inkIn(const Bitmap& b, const Rect& area, Color background) {
    InkBox box;
    for (int y = area.top; y < area.bottom(); ++y) {
        for (int x = area.left; x < area.right(); ++x) {
            if (b.at(x, y) == background)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

struct WithFontFaces : ::testing::Test {
    FontFaceProvider fonts = test_support::tableFonts();
};

TEST_F(WithFontFaces, TitleLabelSizesToItsFontAndDrawsFaceAndExtrusion) {
    const FontSpec spec{"Arial Black", 32, false};
    TfcLabel title("fcLabel1", fonts);
    title.setBounds({40, 4, 237, 55});
    title.setFont(spec);
    title.setFontColor(colors::Silver);
    title.setTransparent(true);
    TfcTextOptions options;
    options.style = TfcTextStyle::fclsRaised;
    options.extrudeEffects.enabled = true;
    options.extrudeEffects.farColor = colors::Blue;
    title.setTextOptions(options);
    title.setCaption("Pellora");

    const std::shared_ptr<const Font> font = fonts.font(spec);
    const Size text = font->measure("Pellora");
    EXPECT_EQ(title.bounds(), (Rect{40, 4, text.width + 10, font->lineHeight() + 10}));

    const Bitmap shown = paintOf(title, colors::Red);
    int face = 0;
    int extrusion = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const Color c = shown.at(x, y);
            face += c == colors::Silver;
            // Blue layers, blended only with one another or with black.
            extrusion += redOf(c) == 0 && greenOf(c) == 0 && blueOf(c) > 0;
        }
    }
    EXPECT_GT(face, 100);
    EXPECT_GT(extrusion, 100);
    // Transparent: the top-right corner lies beyond the letters and their rim.
    EXPECT_EQ(shown.at(shown.width() - 1, 0), colors::Red);
}

TEST_F(WithFontFaces, StartCaptionIsCentredInItsArea) {
    const FontSpec spec{"Arial", 19, true};
    const Color face = rgb(182, 190, 231);
    TColorButton start("B_start", fonts);
    start.setBounds({8, 8, 77, 41});
    start.setCaption("START");
    start.setColor(face);
    start.setFont(spec);
    start.setFontColor(rgb(84, 104, 245));
    start.setBevelSize(4);

    const Size text = fonts.font(spec)->measure("START");
    const Point at{6 + (65 - text.width) / 2, 6 + (29 - text.height) / 2};
    const InkBox ink = inkIn(paintOf(start), {6, 6, 65, 29}, face);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, at.x - 1);
    EXPECT_LE(ink.right, at.x + text.width);
    EXPECT_GE(ink.top, at.y);
    EXPECT_LT(ink.bottom, at.y + text.height);
    // Balanced left and right within a couple of pixels of side bearing.
    EXPECT_NEAR(ink.left - 6, 70 - ink.right, 3);
}

}  // namespace
}  // namespace pellora::ui
