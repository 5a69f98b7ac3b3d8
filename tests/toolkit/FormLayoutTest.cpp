#include <gtest/gtest.h>

#include "tests/support/TableFonts.h"
#include "tests/toolkit/TestControls.h"
#include "ui/toolkit/DensityScaling.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/Label.h"
#include "ui/toolkit/controls/Panel.h"

namespace pellora::ui {
namespace {

using fixtures::place;
using fixtures::Swatch;

// The three full-width strips of the game window, created in the order the game creates them
// (the bottom strip before the board), with a backdrop in each and a few fixed controls.
struct StripLayout {
    // Members are destroyed in reverse order, so the backdrops go before the panels that hold
    // them, and the panels before the form and the application.
    Application app{"Pellora"};
    Form form{"Form1", app};
    Panel top{"Panel1"};
    Panel bottom{"Panel2"};
    Panel board{"Panel3"};
    Swatch topBackdrop{"VrGradient1", colors::Blue};
    Swatch bottomBackdrop{"VrGradient2", colors::Blue};
    Swatch background{"Image1", colors::Green};
    Panel inset{"Panel4"};
    Swatch corner{"fixed", colors::Red};

    StripLayout() {
        place(top, form, {0, 0, 802, 61}).setAlign(Align::Top);
        top.setBevelWidth(3);
        // Client alignment takes the rows that the top-aligned strips leave, here 535 - 61 - 402 =
        // 72, so this strip ends up lowest although it is placed before the board.
        place(bottom, form, {0, 463, 802, 72}).setAlign(Align::Client);
        bottom.setBevelWidth(3);
        place(board, form, {0, 61, 802, 402}).setAlign(Align::Top);
        // A child's rectangle is relative to its panel, and a bevel of 3 takes 3 pixels from each
        // side: 802 - 6 = 796 across and 61 - 6 = 55 down.
        place(topBackdrop, top, {3, 3, 796, 55}).setAlign(Align::Client);
        place(bottomBackdrop, bottom, {3, 3, 796, 66}).setAlign(Align::Client);
        place(background, board, {656, 5, 44, 56});
        place(inset, board, {712, 0, 89, 141});
        place(corner, top, {684, 22, 99, 34});
        form.resize({802, 535});
    }
};

TEST(AlignmentTest, StripsStackByTopEdgeAndFollowTheClientArea) {
    struct Case {
        Size client;
        Rect top, board, bottom, bottomBackdrop;
    };
    const Case cases[] = {
        // laid out
        {{802, 535}, {0, 0, 802, 61}, {0, 61, 802, 402}, {0, 463, 802, 72}, {3, 3, 796, 66}},
        // widened by 100: every strip and backdrop widens
        {{902, 535}, {0, 0, 902, 61}, {0, 61, 902, 402}, {0, 463, 902, 72}, {3, 3, 896, 66}},
        // lowered by 35: only the bottom strip shrinks
        {{802, 500}, {0, 0, 802, 61}, {0, 61, 802, 402}, {0, 463, 802, 37}, {3, 3, 796, 31}},
        // lower than the board's bottom edge: a scroll bar takes 16 columns, and the bottom
        // strip keeps the last height it had, as nothing remains for it
        {{802, 400}, {0, 0, 786, 61}, {0, 61, 786, 402}, {0, 463, 786, 72}, {3, 3, 780, 66}},
    };
    for (const Case& c : cases) {
        // Each case needs a new layout, because the last one expects the bottom strip to keep its
        // earlier height: 72 from the fixture, but 37 if the case before it had used the same
        // form.
        StripLayout layout;
        layout.form.resize(c.client);
        SCOPED_TRACE(::testing::PrintToString(c.client.width) + "x" +
                     ::testing::PrintToString(c.client.height));
        EXPECT_EQ(layout.top.bounds(), c.top);
        EXPECT_EQ(layout.board.bounds(), c.board);
        EXPECT_EQ(layout.bottom.bounds(), c.bottom);
        EXPECT_EQ(layout.bottomBackdrop.bounds(), c.bottomBackdrop);
        // Only the width follows the form: beside the scroll bar it is 786 - 6 = 780, while the
        // height stays 55 because the top strip keeps its 61 rows.
        EXPECT_EQ(layout.topBackdrop.bounds(), (Rect{3, 3, c.top.width - 6, 55}));
        // Controls without alignment never follow the parent's size.
        EXPECT_EQ(layout.inset.bounds(), (Rect{712, 0, 89, 141}));
        EXPECT_EQ(layout.corner.bounds(), (Rect{684, 22, 99, 34}));
    }
}

TEST(AlignmentTest, AligningLaterFillsThePanelInsideItsBevel) {
    StripLayout layout;
    layout.background.setAlign(Align::Client);
    // Setting the alignment is enough to move the control, without a resize. The board has the
    // default bevel of 1, which leaves 800 x 400 of its 802 x 402.
    EXPECT_EQ(layout.background.bounds(), (Rect{1, 1, 800, 400}));
    layout.form.resize({900, 535});
    EXPECT_EQ(layout.background.bounds(), (Rect{1, 1, 898, 400}));
}

TEST(AlignmentTest, HidingOrResizingAnAlignedStripReflowsTheOthers) {
    StripLayout layout;
    layout.top.setHeight(80);
    // The board keeps its height and moves down to 80, so the client strip starts at 80 + 402 =
    // 482 and loses the difference: 535 - 482 = 53.
    EXPECT_EQ(layout.board.bounds(), (Rect{0, 80, 802, 402}));
    EXPECT_EQ(layout.bottom.bounds(), (Rect{0, 482, 802, 53}));
    layout.top.setVisible(false);
    // A hidden strip gives up its rows altogether, so the board starts at 0 and the bottom strip
    // gets 535 - 402 = 133.
    EXPECT_EQ(layout.board.bounds(), (Rect{0, 0, 802, 402}));
    EXPECT_EQ(layout.bottom.bounds(), (Rect{0, 402, 802, 133}));
}

TEST(AlignmentTest, EqualTopEdgesGoInCreationOrder) {
    Application app{"t"};
    Form form{"f", app};
    Swatch first{"first", colors::Red};
    Swatch second{"second", colors::Blue};
    place(first, form, {0, 10, 50, 20}).setAlign(Align::Top);
    place(second, form, {0, 10, 50, 30}).setAlign(Align::Top);
    form.resize({100, 100});
    // The top edge of 10 serves to order the strips and is not kept: the first goes to 0 and the
    // second right below it, at 20. Each keeps its own height and takes the full width of 100.
    EXPECT_EQ(first.bounds(), (Rect{0, 0, 100, 20}));
    EXPECT_EQ(second.bounds(), (Rect{0, 20, 100, 30}));
}

TEST(ScrollingTest, LowWindowScrollsAllStripsTogetherOverTheBoardsBottomEdge) {
    StripLayout layout;
    Form& form = layout.form;
    EXPECT_FALSE(form.scroller().barShown());
    form.resize({802, 400});
    ASSERT_TRUE(form.scroller().barShown());
    // The content ends at the board's bottom edge, 61 + 402. The client-aligned strip adds
    // nothing, as it only fills spare rows, so the bar appears once the window is lower than 463.
    EXPECT_EQ(form.scroller().contentHeight(), 463);
    EXPECT_EQ(form.scroller().bar().bounds(), (Rect{786, 0, 16, 400}));
    EXPECT_EQ(form.scroller().bar().maxPosition(), 63);

    // A position beyond the end is cut to the maximum, which is content less window height: 463 -
    // 400 = 63.
    form.scroller().scrollTo(1000);
    EXPECT_EQ(form.scroller().position(), 63);
    // The board's inset panel now lies 63 rows higher on the window, for the pointer and the
    // picture alike.
    EXPECT_EQ(form.controlAt({720, 61 + 5 - 63}), &layout.inset);
    EXPECT_EQ(layout.inset.windowRect(), (Rect{712, 61 - 63, 89, 141}));
    form.canvas().paintPending();
    EXPECT_EQ(form.canvas().pixels().at(750, 61 + 50 - 63), colors::BtnFace);  // inset panel face
    EXPECT_EQ(form.canvas().pixels().at(100, 398), colors::BtnFace);           // board face at 461
    EXPECT_EQ(form.canvas().pixels().at(100, 399), colors::BtnShadow);         // board bevel at 462
    // The bar itself does not scroll with the strips: it still answers at its own columns, 786 to
    // 801.
    EXPECT_EQ(form.controlAt({790, 200}), &form.scroller().bar());

    // Dragging is not needed to read the bar: a click on its down arrow steps a line.
    form.scroller().scrollTo(0);
    // The position has to be back at 0 first, since at 63 a step down would have no room and the
    // click would show nothing.
    fixtures::click(form, {794, 395});
    EXPECT_EQ(form.scroller().position(), ScrollBar::LineStep);

    form.resize({802, 535});
    // Once the content fits again the position returns to 0 with the bar, and the strips get back
    // the 16 columns it took.
    EXPECT_FALSE(form.scroller().barShown());
    EXPECT_EQ(form.scroller().position(), 0);
    EXPECT_EQ(layout.top.width(), 802);
}

TEST(DensityScalingTest, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(scaleRounded(61, 5, 4), 76);  // 76.25
    EXPECT_EQ(scaleRounded(6, 5, 4), 8);    // 7.5
    // Halves go outwards on both sides of zero. Adding a half and then truncating would turn -7.5
    // into -7 rather than -8.
    EXPECT_EQ(scaleRounded(-6, 5, 4), -8);
    EXPECT_EQ(scaleRounded(0, 5, 4), 0);
}

TEST(DensityScalingTest, ScalesEdgesFontsAndTheWindowByTheDensity) {
    FontFaceProvider fonts = test_support::tableFonts();
    StripLayout layout;
    Label label{"Label5", fonts};
    label.setFont({"Arial", 15});
    label.setCaption("1");
    place(label, layout.bottom, {191, 26, 0, 0});

    scaleForDensity(layout.form, fonts, 96);
    EXPECT_EQ(layout.corner.bounds(), (Rect{684, 22, 99, 34}));
    EXPECT_EQ(layout.form.font().height, 12);

    scaleForDensity(layout.form, fonts, 144);
    EXPECT_EQ(layout.form.font().height, 18);
    const auto s = [&](int v) { return scaleRounded(v, 3, 2); };
    EXPECT_EQ(layout.corner.bounds(),
              (Rect{s(684), s(22), s(684 + 99) - s(684), s(22 + 34) - s(22)}));
    EXPECT_EQ(layout.inset.bounds().left, s(712));
    EXPECT_EQ(label.font().height, s(15));
    EXPECT_EQ(label.left(), s(191));
    // The window grows with its contents, and the aligned strips are placed again in it.
    EXPECT_EQ(layout.form.clientSize(), (Size{s(802), s(535)}));
    EXPECT_EQ(layout.top.bounds(), (Rect{0, 0, s(802), s(61)}));
    EXPECT_EQ(layout.board.bounds(), (Rect{0, s(61), s(802), s(463) - s(61)}));
    EXPECT_EQ(layout.form.densityScale(), (DensityScale{3, 2}));
}

TEST(DensityScalingTest, FittingDensityIsTheLargestThatKeepsTheLayoutWhole) {
    constexpr Size Game{802, 535};
    struct Case {
        double width, height;
        int dpi;
    };
    for (const Case c : {
             Case{802, 535, 96},         // the layout's own size
             Case{1002.5, 668.75, 120},  // exactly 1.25 times, in fractional pixels
             Case{1920, 1080, 193},      // the height decides
             Case{3840, 2160, 387},      // and on a 4K monitor
             Case{1170, 2532, 140},      // a phone upright at a ratio of 3: the width decides
             Case{2532, 1170, 209},      // and on its side
             Case{801, 535, 95},         // a pixel too narrow for 96 dpi
             Case{200, 150, 48},         // never below legible
             Case{0, 535, 96},           // a page not laid out yet
         }) {
        const int dpi = fittingDensity(Game, c.width, c.height);
        EXPECT_EQ(dpi, c.dpi) << c.width << " x " << c.height;
        if (dpi > 48 && c.width > 0) {
            // The game at that density is whole within the room, to the rounding of a length.
            EXPECT_LE(scaleRounded(Game.width, dpi, 96), c.width + 0.5);
            EXPECT_LE(scaleRounded(Game.height, dpi, 96), c.height + 0.5);
            EXPECT_TRUE(Game.width * (dpi + 1) / 96.0 > c.width ||
                        Game.height * (dpi + 1) / 96.0 > c.height)
                << "one more dot per inch no longer fits";
        }
    }
}

TEST(ImageTest, DrawsThePictureUnscaledFromItsCornerAndLetsTheRestShowThrough) {
    Application app{"t"};
    Form form{"f", app};
    Panel panel{"panel"};
    Image image{"image"};
    place(panel, form, {0, 0, 40, 30});
    place(image, panel, {5, 5, 20, 20});
    Bitmap picture(8, 30, colors::Red);
    picture.set(0, 0, colors::Yellow);
    image.setPicture(std::make_shared<BitmapGraphic>(picture));
    form.resize({40, 30});
    form.canvas().paintPending();
    EXPECT_EQ(form.canvas().pixels().at(5, 5), colors::Yellow);
    EXPECT_EQ(form.canvas().pixels().at(12, 24), colors::Red);      // clipped at the image's bottom
    EXPECT_EQ(form.canvas().pixels().at(12, 25), colors::BtnFace);  // ... not drawn below it
    EXPECT_EQ(form.canvas().pixels().at(13, 10),
              colors::BtnFace);  // right of the picture: the panel
}

TEST(LabelTest, SizesItselfToItsTextAndGrowsToTheRight) {
    FontFaceProvider fonts = test_support::tableFonts();
    Label label{"Label7", fonts};
    label.setFont({"Arial", 15});
    label.setBounds({355, 26, 0, 0});
    label.setCaption("1000");
    const int line = fonts.font({"Arial", 15})->lineHeight();
    EXPECT_EQ(label.bounds(), (Rect{355, 26, 32, line}));
    label.setCaption("99999");
    EXPECT_EQ(label.bounds(), (Rect{355, 26, 40, line}));
}

TEST(LabelTest, DrawsOnlyItsTextCentredWhenAskedAndTransparentElsewhere) {
    FontFaceProvider fonts = test_support::tableFonts();
    Application app{"t"};
    Form form{"f", app};
    form.setColor(colors::Blue);
    Label label{"l", fonts};
    label.setAutoSize(false);
    label.setColor(colors::White);
    label.setCaption("H");
    place(label, form, {0, 0, 40, 15});
    form.resize({40, 15});
    const auto inkedColumns = [&] {
        form.canvas().paintPending();
        std::vector<int> columns;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 15; ++y) {
                if (form.canvas().pixels().at(x, y) != colors::Blue) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    };
    const std::vector<int> left = inkedColumns();
    ASSERT_FALSE(left.empty());
    EXPECT_LT(left.front(), 4);
    label.setAlignment(TextAlignment::Centre);
    const std::vector<int> centred = inkedColumns();
    ASSERT_FALSE(centred.empty());
    const int textWidth = fonts.font({"Arial", 12})->measure("H").width;
    EXPECT_NEAR(centred.front(), (40 - textWidth) / 2 + left.front(), 1);
    EXPECT_EQ(form.canvas().pixels().at(0, 0), colors::Blue);
}

}  // namespace
}  // namespace pellora::ui
