// Costs of painting the game-sized window with the toolkit: a whole frame (beside a plain copy
// of as many pixels), the small repaint of one glyph button, a line of text, and a click through
// the dispatch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

#include "hosts/desktop/SystemFonts.h"
#include "ui/gfx/Painter.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Form.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/Label.h"
#include "ui/toolkit/controls/Panel.h"
#include "ui/toolkit/controls/SpeedButton.h"

namespace pellora::ui {
namespace {

// Built on the first call and shared by every label and by the text benchmark. As a static it
// outlives each window that holds a reference to it.
FontFaceProvider& fonts() {
    static FontFaceProvider provider = systemFontProvider();
    return provider;
}

// Three strips, a full background picture, fourteen flat glyph buttons, six framed ones and
// a few labels: about the game window's weight.
struct GameSizedWindow {
    // Members are built in this order and destroyed in reverse: the form needs the application,
    // and the buttons and labels go before the panels they are parented to.
    Application app{"bench"};
    Form form{"Form1", app};
    Panel top{"Panel1"}, bottom{"Panel2"}, board{"Panel3"}, pad{"Panel6"};
    Image background{"Image1"};
    std::array<SpeedButton, 14> tapes{
        SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"},
        SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"},
        SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"}, SpeedButton{"r"}};
    std::array<SpeedButton, 6> arrows{SpeedButton{"a"}, SpeedButton{"a"}, SpeedButton{"a"},
                                      SpeedButton{"a"}, SpeedButton{"a"}, SpeedButton{"a"}};
    Label levels{"Label4", fonts()}, score{"Label6", fonts()};

    GameSizedWindow() {
        const auto put = [](Control& c, Control& parent, Rect r) {
            c.setBounds(r);
            c.setParent(parent);
        };
        // The strips tile the 802 by 535 form: 61 + 402 = 463, where the bottom one starts, and
        // 463 + 72 = 535.
        put(top, form, {0, 0, 802, 61});
        top.setAlign(Align::Top);
        put(bottom, form, {0, 463, 802, 72});
        bottom.setAlign(Align::Client);
        put(board, form, {0, 61, 802, 402});
        board.setAlign(Align::Top);
        put(background, board, {1, 1, 800, 400});
        background.setPicture(std::make_shared<BitmapGraphic>(Bitmap(800, 400, rgb(30, 90, 40))));
        // A red block of 36 by 80 pixels on white, two rows shorter than the button that shows it.
        Bitmap tape(44, 102, colors::White);
        for (int y = 10; y < 90; ++y)
            for (int x = 4; x < 40; ++x)
                tape.set(x, y, rgb(200, 40, 40));
        for (std::size_t k = 0; k < tapes.size(); ++k) {
            // Buttons stand edge to edge: the last, k = 13, starts at 4 + 44 * 13 = 576 and ends
            // at 620, the left edge of the arrow pad.
            put(tapes[k], board, {4 + 44 * static_cast<int>(k), 164, 44, 104});
            tapes[k].setFlat(true);
            tapes[k].setGlyph(tape);
        }
        put(pad, board, {620, 276, 181, 126});
        for (std::size_t k = 0; k < arrows.size(); ++k) {
            // Three to a row, 48 pixels apart: k = 4 is column 1, row 1, so it sits at (59, 59) in
            // the pad.
            put(arrows[k], pad,
                {11 + 48 * static_cast<int>(k % 3), 11 + 48 * static_cast<int>(k / 3), 40, 40});
            arrows[k].setGlyph(Bitmap(40, 40, rgb(100, 100, 200)));
        }
        put(levels, bottom, {96, 28, 0, 0});
        levels.setCaption("unlocked levels:");
        put(score, bottom, {272, 28, 0, 0});
        score.setCaption("highest score:");
        form.resize({802, 535});
    }
};

void BM_PaintWholeWindow(benchmark::State& state) {
    GameSizedWindow w;
    for (auto _ : state) {
        // Marks everything dirty again on each pass, since the paint before it has used up the
        // pending area.
        w.form.canvas().invalidateAll();
        w.form.canvas().paintPending();
        benchmark::DoNotOptimize(w.form.canvas().pixels().data());
    }
}
BENCHMARK(BM_PaintWholeWindow)->Unit(benchmark::kMicrosecond);

// The floor of a whole-window paint: a plain copy of as many pixels.
void BM_CopyWindowPixels(benchmark::State& state) {
    // Same size as the form, 802 * 535 = 429070 pixels, so the two timings compare directly;
    // change both together.
    const Bitmap from(802, 535, colors::Blue);
    Bitmap to(802, 535);
    for (auto _ : state) {
        std::copy_n(from.data(), 802 * 535, to.data());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyWindowPixels)->Unit(benchmark::kMicrosecond);

void BM_RepaintOneArrowNow(benchmark::State& state) {
    GameSizedWindow w;
    // Gets the first full paint done before timing starts, leaving only the button's own repaint
    // in the loop.
    w.form.canvas().paintPending();
    bool enabled = true;
    for (auto _ : state) {
        // Flipped on every pass so that each call is a real change of state.
        enabled = !enabled;
        w.arrows[0].setEnabled(enabled);  // repaints at once
    }
}
BENCHMARK(BM_RepaintOneArrowNow)->Unit(benchmark::kMicrosecond);

void BM_MoveATapeAndRepaint(benchmark::State& state) {
    GameSizedWindow w;
    w.form.canvas().paintPending();
    int left = 4;
    for (auto _ : state) {
        // The tape starts at 136, goes to 668 and then swaps between 4 and 668, so every pass
        // moves it and both its old and new places need painting.
        left = left == 4 ? 668 : 4;
        w.tapes[3].setLeft(left);
        w.form.canvas().paintPending();
    }
}
BENCHMARK(BM_MoveATapeAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_DrawLabelText(benchmark::State& state) {
    Bitmap canvas(200, 20, colors::Blue);
    Painter painter(canvas);
    // Looked up once outside the loop, so that only the drawing is timed.
    const auto font = fonts().font({"Arial", 12});
    for (auto _ : state)
        font->draw(painter, {0, 0}, "unlocked levels:", colors::White);
}
BENCHMARK(BM_DrawLabelText);

void BM_ClickThroughDispatch(benchmark::State& state) {
    GameSizedWindow w;
    int clicks = 0;
    w.arrows[1].onClick = [&] { ++clicks; };
    // In form coordinates, the origins of board, pad and arrow 1 added up, plus 5 pixels to land
    // inside the button: (684, 353). It must follow any change to the layout above.
    const Point at{0 + 620 + 59 + 5, 61 + 276 + 11 + 5};
    for (auto _ : state) {
        // Press and release at the same point make one click; no pending paint is run here, so the
        // figure is for dispatch and what the button does at once.
        w.form.dispatch(events::MouseDown{at});
        w.form.dispatch(events::MouseUp{at});
    }
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_ClickThroughDispatch);

}  // namespace
}  // namespace pellora::ui
