// What a repaint of a self-drawn widget costs, each beside a plain copy of as many pixels: the
// least any repaint through an off-screen image can cost.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/toolkit/Control.h"
#include "ui/widgets/TVrGradient.h"
#include "ui/widgets/TVrNum.h"

namespace pellora::ui {
namespace {

// Paints the asked rectangle of one control into a window-sized canvas at once, as the window
// does for an immediate repaint.
class ImmediateWindow : public RepaintTarget {
  public:
    explicit ImmediateWindow(Control& shown) : shown_(shown) {}
    void invalidate(const Rect&) override {}
    void repaintNow(const Rect& rect) override {
        Painter painter(canvas);
        Painter inside = painter.child(rect);
        shown_.paint(inside);
    }
    Bitmap canvas{802, 535};

  private:
    Control& shown_;
};

void copyPixels(benchmark::State& state, Size size) {
    const Bitmap from(size.width, size.height, colors::Blue);
    Bitmap to(size.width, size.height);
    for (auto _ : state) {
        std::copy(from.data(), from.data() + size.width * size.height, to.data());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * size.width * size.height);
}

// The clicks-left display counting down: each write repaints it at once.
void BM_LedValueChange(benchmark::State& state) {
    Control root("window");
    TVrNum clicks("vcLeft");
    clicks.setParent(root);
    clicks.setBounds({8, 101, 76, 26});
    clicks.setDigits(3);
    clicks.setSpacing(4);
    clicks.setPalette({colors::Olive, colors::Yellow});
    ImmediateWindow window(clicks);
    root.setRepaintTarget(&window);
    int value = 0;
    for (auto _ : state) {
        value = value == 150 ? 0 : value + 1;
        clicks.setValue(value);
        benchmark::DoNotOptimize(window.canvas.data());
    }
    state.SetItemsProcessed(state.iterations() * 76 * 26);
}
BENCHMARK(BM_LedValueChange);

void BM_LedCopyFloor(benchmark::State& state) {
    copyPixels(state, {76, 26});
}
BENCHMARK(BM_LedCopyFloor);

GradientLook titleStrip() {
    return {rgb(28, 153, 255), rgb(0, 74, 136), TVrGradDirection::gdUpDownHalf, true, 1};
}
GradientLook clicksPanel() {
    return {rgb(187, 233, 255), rgb(28, 153, 255), TVrGradDirection::gdChord1, false, 1};
}

// A full render, as after a resize or the first paint; args: which gradient.
void BM_GradientRender(benchmark::State& state) {
    const bool chord = state.range(0) == 1;
    const Size size = chord ? Size{87, 139} : Size{796, 55};
    const GradientLook look = chord ? clicksPanel() : titleStrip();
    for (auto _ : state) {
        Bitmap rendered = renderGradient(size, look);
        benchmark::DoNotOptimize(rendered.data());
    }
    state.SetItemsProcessed(state.iterations() * size.width * size.height);
}
BENCHMARK(BM_GradientRender)->ArgName("chord")->Arg(0)->Arg(1);

// A repaint of an unchanged gradient: the cached picture is copied.
void BM_GradientRepaint(benchmark::State& state) {
    const bool chord = state.range(0) == 1;
    const Size size = chord ? Size{87, 139} : Size{796, 55};
    const GradientLook look = chord ? clicksPanel() : titleStrip();
    TVrGradient gradient("gradient");
    gradient.setBounds({0, 0, size.width, size.height});
    gradient.setStartColor(look.startColor);
    gradient.setEndColor(look.endColor);
    gradient.setDirection(look.direction);
    gradient.setSwapColors(look.swapColors);
    Bitmap canvas(size.width, size.height);
    for (auto _ : state) {
        Painter painter(canvas);
        gradient.paint(painter);
        benchmark::DoNotOptimize(canvas.data());
    }
    state.SetItemsProcessed(state.iterations() * size.width * size.height);
}
BENCHMARK(BM_GradientRepaint)->ArgName("chord")->Arg(0)->Arg(1);

void BM_GradientCopyFloor(benchmark::State& state) {
    copyPixels(state, state.range(0) == 1 ? Size{87, 139} : Size{796, 55});
}
BENCHMARK(BM_GradientCopyFloor)->ArgName("chord")->Arg(0)->Arg(1);

}  // namespace
}  // namespace pellora::ui
