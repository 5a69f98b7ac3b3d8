// The game at other densities is the game at 96 dpi, enlarged: every tape stands clear of the
// three inset panels, and the whole frame, shrunk back to 96 dpi, looks like the 96-dpi frame.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/form/FormFixture.h"
#include "tests/pictures/JpegFixtures.h"
#include "ui/gfx/ScaledBitmap.h"
#include "ui/toolkit/DensityScaling.h"

namespace pellora::ui::test_support {
namespace {

// How far apart two frames of the same size are: the mean difference of a colour channel, and
// the share of pixels where some channel differs by more than a quarter of its range.
struct Difference {
    double meanPerChannel = 0;
    double farShare = 0;
};

Difference differenceOf(const Bitmap& a, const Bitmap& b) {
    long long sum = 0;
    long long far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.at(x, y);
            const Color q = b.at(x, y);
            const int dr = std::abs(redOf(p) - redOf(q));
            const int dg = std::abs(greenOf(p) - greenOf(q));
            const int db = std::abs(blueOf(p) - blueOf(q));
            sum += dr + dg + db;
            if (std::max({dr, dg, db}) > 64)
                ++far;
        }
    const double pixels = static_cast<double>(a.width()) * a.height();
    return {static_cast<double>(sum) / (3 * pixels), static_cast<double>(far) / pixels};
}

class DensityTest : public FormFixture, public ::testing::WithParamInterface<int> {
  protected:
    void expectTheGameAt96DpiEnlarged();
    // A game of fourteen tapes, the most the board holds, as the start-up and START deal it.
    static void dealFourteen(TForm1& game) {
        game.dispatch(events::FocusIn{});
        const Point start = centreOf(game.B_start);
        game.dispatch(events::MouseDown{start});
        game.dispatch(events::MouseUp{start});
    }
    // Presses the arrow buttons that take tapes into the lift and onto the side rod.
    static void moveIntoEveryKindOfPlace(TForm1& game) {
        for (TSpeedButton* arrow :
             {&game.B1_right, &game.B3_down, &game.B2_right, &game.B1_right, &game.B2_left}) {
            const Point at = centreOf(*arrow);
            game.dispatch(events::MouseDown{at});
            game.dispatch(events::MouseUp{at});
        }
    }
    static const Bitmap& frameOf(TForm1& game) {
        game.canvas().paintPending();
        return game.canvas().pixels();
    }
    static void expectTapesClearOfThePanels(const TForm1& game, const char* when) {
        for (model::TapeId tape = 1; tape <= model::MaxTapes; ++tape) {
            const Control& button = game.tapeButton(tape);
            ASSERT_TRUE(button.visible());
            for (const Control* panel : {&game.Panel4, &game.Panel5, &game.Panel6})
                EXPECT_TRUE(button.bounds().intersected(panel->bounds()).empty())
                    << button.name() << " under " << panel->name() << " " << when;
            const Rect board{0, 0, game.Panel3.width(), game.Panel3.height()};
            EXPECT_EQ(board.intersected(button.bounds()), button.bounds())
                << button.name() << " off the board " << when;
        }
    }
};

// Both frames after the same fourteen-tape deal and moves, the one at the test's density shrunk
// back to 96 dpi, and how far apart they are. Text is hinted at its own size, so its strokes
// never shrink back onto the 96-dpi ones; at a whole ratio every other pixel is its 96-dpi pixel
// repeated and comes back exactly. A fractional ratio also blends the seams of every picture
// pixel, which shrinking cannot undo: the brushed background's fine streaks lose some contrast.
// Measured: 0.7 to 0.9 per channel and 0.6 % of pixels far off at 192 and 288 dpi, 3 to 6.3 and
// 1.2 to 2.8 % at 120, 144 and 168 dpi; tapes left at their 96-dpi places give 13 to 21 and 13
// to 18 %.
void DensityTest::expectTheGameAt96DpiEnlarged() {
    TForm1 reference{services};
    dealFourteen(reference);
    moveIntoEveryKindOfPlace(reference);

    const int dpi = GetParam();
    scaleForDensity(form, fonts, dpi);
    const DensityScale scale = form.densityScale();
    EXPECT_EQ(scale.of(960), dpi * 10) << "the scale is the density's own";
    EXPECT_EQ(form.clientSize(), scale.of(TForm1::LaidOutClientSize));
    dealFourteen(form);
    expectTapesClearOfThePanels(form, "after the deal");
    moveIntoEveryKindOfPlace(form);
    expectTapesClearOfThePanels(form, "after the moves");
    for (model::TapeId tape = 1; tape <= model::MaxTapes; ++tape)
        EXPECT_EQ(form.tapeButton(tape).bounds(), scale.of(reference.tapeButton(tape).bounds()));

    const Bitmap& at96 = frameOf(reference);
    const Bitmap shrunk = scaled(frameOf(form), scale.inverse(), at96.size());
    const Difference d = differenceOf(shrunk, at96);
    const bool whole = scale.denominator == 1;
    EXPECT_LT(d.meanPerChannel, whole ? 2.0 : 8.0) << dpi << " dpi";
    EXPECT_LT(d.farShare, whole ? 0.015 : 0.04) << dpi << " dpi";
}

TEST_P(DensityTest, TheGameIsTheGameAt96DpiEnlarged) {
    writeProgress("10\r\n100\r\n");
    expectTheGameAt96DpiEnlarged();
}

TEST_P(DensityTest, APlayersOwnPhotographIsEnlargedAsTheSamplesAre) {
    // Of a photograph larger than the board, the board shows the top-left 800 x 400 at 96 dpi,
    // and that part enlarged at any other density.
    writeFileBytes("bg10.jpg", makeGradientJpeg(2400, 1500));
    writeProgress("10\r\n100\r\n");
    expectTheGameAt96DpiEnlarged();
}

INSTANTIATE_TEST_SUITE_P(Densities, DensityTest, ::testing::Values(96, 120, 144, 168, 192, 288),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

}  // namespace
}  // namespace pellora::ui::test_support
