/*
 * Paints labels with a font of solid blocks, so that the place of the face, its rims and its
 * extrusion layers can be worked out as plain rectangles. The caption and font give the text size,
 * the extrusion adds its depth along the axes it moves on, and AutoSize fits the bounds to the
 * result. Painting then puts the far layers down first and the face last, which is why most checks
 * look for a pixel that only one layer reaches. Tests that need a fixed box switch AutoSize off
 * before setting bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/widgets/TfcLabel.h"

namespace pellora::ui {
namespace {

using test_support::BlockFont;
using test_support::BlockFontProvider;
using test_support::paintOf;

// A block font 10 pixels high: each character is a 4 × 10 block with a 5-pixel advance.
const FontSpec LabelFont{"Arial", 10, false};

// The depth and the near colour stay at their defaults; the expected sizes and colours below rest
// on a depth of 10 and on black.
TfcTextOptions windowOptions(TfcOrientation orientation = TfcOrientation::fcBottomRight) {
    TfcTextOptions options;
    options.style = TfcTextStyle::fclsRaised;
    options.extrudeEffects.enabled = true;
    options.extrudeEffects.farColor = colors::Blue;
    options.extrudeEffects.orientation = orientation;
    return options;
}

struct LabelFixture : ::testing::Test {
    // Must stay declared before `label`: members are initialised in declaration order, and the
    // label is constructed with this provider.
    BlockFontProvider fonts;
    TfcLabel label{"fcLabel1", fonts};

    // With AutoSize on, as it is by default, only the left and top of these bounds last; 237 × 55
    // gives way to the size of the caption plus its extrusion.
    void makeWindowLabel(const char* caption, TfcOrientation orientation) {
        label.setBounds({40, 4, 237, 55});
        label.setFont(LabelFont);
        label.setFontColor(colors::Silver);
        label.setTransparent(true);
        label.setTextOptions(windowOptions(orientation));
        label.setCaption(caption);
    }
};

// Layer 1 is the farthest and the last layer has exactly the near colour. The finished channel is
// rounded down, not the difference: 255 − 25.5 = 229.5 gives 229, where truncating the difference
// to 25 would give 230.
TEST(FcExtrusion, LayerColoursRoundDownAfterExactDivision) {
    const int blues[] = {229, 204, 178, 153, 127, 102, 76, 51, 25, 0};
    for (int layer = 1; layer <= 10; ++layer) {
        EXPECT_EQ(fcExtrusionColor(colors::Blue, colors::Black, layer, 10),
                  rgb(0, 0, blues[layer - 1]))
            << layer;
    }
    // A rising channel is rounded down too: green is 20 + 80 / 3 = 46.67, so 46.
    EXPECT_EQ(fcExtrusionColor(rgb(10, 20, 30), rgb(200, 100, 0), 1, 3), rgb(73, 46, 20));
    EXPECT_EQ(fcExtrusionColor(rgb(10, 20, 30), rgb(200, 100, 0), 3, 3), rgb(200, 100, 0));
}

TEST_F(LabelFixture, WindowLabelLayersFromFarBlueToBlackUnderARaisedFace) {
    makeWindowLabel("I", TfcOrientation::fcBottomRight);
    // The caption is 4 × 10; the label grows by the depth both ways and keeps its left edge.
    EXPECT_EQ(label.bounds(), (Rect{40, 4, 5 + 10, 10 + 10}));

    const Bitmap shown = paintOf(label, colors::White);
    struct Case {
        Point pixel;
        Color expected;
    };
    // Layer k is offset by 10 − k pixels, so layer 1 sits at (9, 9) and covers x 9–12, y 9–18.
    // Pixel (4, 11) is reached by the blocks at offsets 2 to 4; the one at offset 2 is layer 8,
    // painted last of them, hence 51. The rim is the face's block moved by (1, 1), which hides
    // layer 9 wherever the face does not.
    const Case cases[] = {
        {{0, 0}, colors::Silver},  // face
        {{3, 9}, colors::Silver},
        {{4, 1}, colors::BtnShadow},  // rim along the bottom-right edges
        {{1, 10}, colors::BtnShadow},
        {{12, 18}, rgb(0, 0, 229)},  // layer 1 alone, at (9, 9)
        {{11, 17}, rgb(0, 0, 204)},  // layer 2 covers layer 1
        {{4, 11}, rgb(0, 0, 51)},    // layers 2–4 overlap; the nearest wins
        {{5, 5}, rgb(0, 0, 51)},
        {{13, 18}, colors::White},  // transparent beyond the last layer
        {{5, 0}, colors::White},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown.at(c.pixel.x, c.pixel.y), c.expected) << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(LabelFixture, EveryOrientationPlacesFaceAndFarLayer) {
    struct Case {
        TfcOrientation orientation;
        Size size;  // with AutoSize
        Point face;
        Point far;  // the farthest layer's top-left
    };
    // Only an axis the extrusion moves along grows by 10: fcTop stays 5 wide, fcLeft stays 10
    // high. The face sits at the end opposite the extrusion, and the farthest layer is 9 pixels
    // from it, not 10.
    const Case cases[] = {
        {TfcOrientation::fcBottomRight, {15, 20}, {0, 0}, {9, 9}},
        {TfcOrientation::fcTopLeft, {15, 20}, {10, 10}, {1, 1}},
        {TfcOrientation::fcTopRight, {15, 20}, {0, 10}, {9, 1}},
        {TfcOrientation::fcBottomLeft, {15, 20}, {10, 0}, {1, 9}},
        {TfcOrientation::fcTop, {5, 20}, {0, 10}, {0, 1}},
        {TfcOrientation::fcBottom, {5, 20}, {0, 0}, {0, 9}},
        {TfcOrientation::fcLeft, {15, 10}, {10, 0}, {1, 0}},
        {TfcOrientation::fcRight, {15, 10}, {0, 0}, {9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        makeWindowLabel("I", c.orientation);
        ASSERT_EQ(label.size(), c.size);
        EXPECT_EQ(fcFacePosition(c.size, {5, 10}, label.textOptions()), c.face);

        const Bitmap shown = paintOf(label, colors::White);
        EXPECT_EQ(shown.at(c.face.x + 1, c.face.y + 1), colors::Silver);
        // The corner of the far layer that points away from the face is layer 1 alone.
        const Point step = fcOrientationStep(c.orientation);
        // The step points from the far layer towards the face. A negative x thus means the face is
        // to the left and the layer's right column, 3 pixels in, is the exposed one; likewise the
        // bottom row, 9 down, for a negative y. For fcBottomRight this gives (9 + 3, 9 + 9) = (12,
        // 18). On an axis with no movement either edge would do.
        const Point corner{c.far.x + (step.x < 0 ? 3 : 0), c.far.y + (step.y < 0 ? 9 : 0)};
        EXPECT_EQ(shown.at(corner.x, corner.y), rgb(0, 0, 229));
    }
}

TEST_F(LabelFixture, AutoSizeFollowsCaptionAndFontAndKeepsTheLeftEdge) {
    makeWindowLabel("Pellora", TfcOrientation::fcBottomRight);
    // Seven characters of advance 5 give 35, plus the depth of 10. At font height 20 the advance
    // doubles, so ten characters give 100.
    EXPECT_EQ(label.bounds(), (Rect{40, 4, 35 + 10, 10 + 10}));
    label.setCaption("by Ombrask");
    EXPECT_EQ(label.bounds(), (Rect{40, 4, 50 + 10, 10 + 10}));
    label.setFont({"Arial", 20, false});
    EXPECT_EQ(label.bounds(), (Rect{40, 4, 100 + 10, 20 + 10}));
    // A size given while AutoSize is on yields to the caption's.
    label.setBounds({40, 4, 237, 55});
    EXPECT_EQ(label.bounds(), (Rect{40, 4, 110, 30}));

    label.setAutoSize(false);
    label.setBounds({40, 4, 237, 55});
    EXPECT_EQ(label.bounds(), (Rect{40, 4, 237, 55}));
}

TEST_F(LabelFixture, RightJustifiedAutoSizeKeepsTheRightEdge) {
    // No extrusion here, so the size is the bare text: two characters are 10 wide.
    TfcTextOptions options;
    options.alignment = TfcAlignment::taRightJustify;
    label.setAutoSize(false);
    label.setFont(LabelFont);
    label.setTextOptions(options);
    label.setCaption("ab");
    // The right edge is 100 + 50 = 150 and has to hold: width 10 puts the left at 140, width 20 at
    // 130.
    label.setBounds({100, 0, 50, 10});
    label.setAutoSize(true);
    EXPECT_EQ(label.bounds(), (Rect{140, 0, 10, 10}));
    label.setCaption("abcd");
    EXPECT_EQ(label.bounds(), (Rect{130, 0, 20, 10}));
}

TEST_F(LabelFixture, FaceStylesAroundACentredCaption) {
    // The caption "I" (5 wide with its gap, 10 high) centred in a 20 × 20 label: its face
    // block covers x 7–10, y 5–14.
    struct Case {
        TfcTextStyle style;
        Color aboveLeft;   // (6, 4): only the pass at (−1, −1) reaches it
        Color belowRight;  // (11, 15): only the pass at (+1, +1)
        Color inside;      // (8, 6)
        Color ring;        // (6, 10): beside the face, one pixel out
    };
    // Four distinct colours, so that a sampled pixel tells which pass painted it or that none did.
    const Color face = colors::Silver;
    const Color high = rgb(250, 250, 0);
    const Color shade = rgb(0, 90, 0);
    const Color none = colors::White;
    // Raised and lowered differ only in which colour goes up-left and which down-right. The face
    // comes last and covers the middle of both. The outline surrounds the text with the face
    // colour and leaves the inside showing the background.
    const Case cases[] = {
        {TfcTextStyle::fclsDefault, none, none, face, none},
        {TfcTextStyle::fclsRaised, high, shade, face, high},
        {TfcTextStyle::fclsLowered, shade, high, face, shade},
        {TfcTextStyle::fclsOutline, face, face, none, face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        TfcTextOptions options;
        options.alignment = TfcAlignment::taCenter;
        options.vAlignment = TfcVAlignment::vaVCenter;
        options.style = c.style;
        options.highlightColor = high;
        options.shadeColor = shade;
        // Must precede the bounds, or the label would shrink to the caption and the centring would
        // have no room to show.
        label.setAutoSize(false);
        label.setBounds({0, 0, 20, 20});
        label.setFont(LabelFont);
        label.setFontColor(face);
        label.setTransparent(true);
        label.setTextOptions(options);
        label.setCaption("I");
        const Bitmap shown = paintOf(label, colors::White);
        EXPECT_EQ(shown.at(6, 4), c.aboveLeft);
        EXPECT_EQ(shown.at(11, 15), c.belowRight);
        EXPECT_EQ(shown.at(8, 6), c.inside);
        EXPECT_EQ(shown.at(6, 10), c.ring);
    }
}

TEST_F(LabelFixture, OpaqueLabelFillsItsBackground) {
    label.setAutoSize(false);
    label.setBounds({0, 0, 30, 12});
    label.setFont(LabelFont);
    label.setColor(colors::Red);
    label.setCaption("I");
    const Bitmap shown = paintOf(label, colors::White);
    // The far corner, well away from the text, shows the fill; the text at the top left is drawn
    // over it in the default font colour.
    EXPECT_EQ(shown.at(29, 11), colors::Red);
    EXPECT_EQ(shown.at(0, 0), colors::WindowText);
}

TEST_F(LabelFixture, AmpersandIsNotDrawnButUnderlinesTheNextCharacter) {
    label.setFont(LabelFont);
    label.setTransparent(true);
    label.setCaption("a&b");
    EXPECT_EQ(label.width(), 10);  // "ab"
    label.setAutoSize(false);
    // AutoSize made the label 10 high, which has no row 10; two more rows make space for the
    // underline.
    label.setHeight(12);
    const Bitmap shown = paintOf(label, colors::White);
    EXPECT_EQ(shown.at(5, 10), colors::WindowText);  // under "b", at the text's height
    // Column 4 is the gap after "a", so the underline begins only at "b".
    EXPECT_EQ(shown.at(4, 10), colors::White);
}

TEST_F(LabelFixture, ARepaintOverTheSameBackgroundShowsEveryChangeOfLook) {
    // Each change in turn, on top of the ones before it.
    const std::function<void(TfcLabel&)> changes[] = {
        [](TfcLabel& l) { l.setCaption("II"); },
        [](TfcLabel& l) { l.setFontColor(colors::Red); },
        [](TfcLabel& l) { l.setFont({"Arial", 12, false}); },
        [](TfcLabel& l) {
            TfcTextOptions options = windowOptions(TfcOrientation::fcTop);
            options.highlightColor = colors::Lime;
            l.setTextOptions(options);
        },
        [](TfcLabel& l) { l.setTransparent(false); },
        [](TfcLabel& l) { l.setColor(colors::Yellow); },
    };
    // Builds a label with the first `changed` changes applied and not yet painted. The fixed 30 ×
    // 30 box keeps the size the same for every caption and font, so a difference can come only
    // from the look. The changes are cumulative: the last one, the background colour, is visible
    // only because the one before it made the label opaque.
    const auto setUp = [&](TfcLabel& l, std::size_t changed) {
        l.setAutoSize(false);
        l.setBounds({0, 0, 30, 30});
        l.setFont(LabelFont);
        l.setTransparent(true);
        l.setTextOptions(windowOptions());
        l.setCaption("I");
        for (std::size_t i = 0; i < changed; ++i)
            changes[i](l);
    };
    setUp(label, 0);
    // The first paint gives the label an earlier picture to keep; without it, an outdated one
    // could not show up in the comparisons.
    paintOf(label);
    for (std::size_t changed = 1; changed <= std::size(changes); ++changed) {
        SCOPED_TRACE(changed);
        changes[changed - 1](label);
        // This label has never been painted, so its picture comes from the current settings alone.
        TfcLabel fresh{"fresh", fonts};
        setUp(fresh, changed);
        EXPECT_EQ(paintOf(label), paintOf(fresh));
    }
}

TEST_F(LabelFixture, AsksTheProviderForItsFont) {
    label.setFont({"Arial Black", 32, false});
    // Stops the test here if nothing was requested, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(fonts.requested.empty());
    EXPECT_EQ(fonts.requested.back(), (FontSpec{"Arial Black", 32, false}));
}

}  // namespace
}  // namespace pellora::ui
