// What the player waits for in the running game, measured on the main window itself: built with
// stand-in services, shown in a real toolkit window on SDL's dummy video driver (so every frame
// is painted and converted into the window surface, all but the display's own copy), started up
// as the program starts it. Their floors, plain copies of as many pixels, are the toolkit's and
// the widgets' benchmarks.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/RunGame.h"
#include "assets/ImageFiles.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/SystemFonts.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/posix/PosixFileAccess.h"
#include "model/Commands.h"
#include "model/Outcome.h"
#include "model/SeededRandom.h"
#include "tests/game/FakePlatform.h"
#include "tools/backgrounds/SampleBackgrounds.h"
#include "ui/form/Pellora1.h"
#include "ui/host/EventLoop.h"
#include "ui/host/Window.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::ui {
namespace {

class SilentSound final : public SoundPlayer {
  public:
    void play(const std::string&) noexcept override {}
};

// A folder of its own as the current directory, holding the level-1 background the start-up
// loads; removed afterwards.
class GameFolder {
  public:
    GameFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pellora-figures-" + std::to_string(::getpid()))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
        assets::writeFile(assets::encodeJpeg(backgrounds::buildSampleBackground(1)), "bg1.jpg");
    }
    ~GameFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    std::string program() const { return (path_ / "pellora").string(); }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The main window after the program's start-up: shown, activated, dealt and painted.
struct ShownGame {
    GameFolder folder;
    DesktopHost host;
    Application application{"pellora"};
    FontFaceProvider fonts = systemFontProvider();
    EventLoop loop{host, application};
    SilentSound sound;
    game::test_support::FakePlatform platform{folder.program()};
    progressfile::FileProgressStore progress{platform.programFilePath().parent_path(), {}};
    model::SeededRandom random;
    hosts::PosixFileAccess files;
    app::HeadlessHost parts{platform, progress, fonts, files, [] { return TimeOfDay{9, 5, 0}; }};
    FormServices services =
        app::formServicesOn(parts, application, sound, random, [](const std::string&) {},
                            loop.decodeBreaks());
    TForm1 form{services};
    Window window{loop, form, TForm1::Caption, form.clientSize()};

    ShownGame() {
        window.show();
        window.paintPending();
    }

    static Point centreOf(const Control& control) {
        const Rect r = control.windowRect();
        return {r.left + r.width / 2, r.top + r.height / 2};
    }
    void click(const Control& control) {
        const Point at = centreOf(control);
        form.dispatch(events::MouseDown{at});
        form.dispatch(events::MouseUp{at});
    }
    // The top-rod arrow that moves a tape now: off the rod while the upper place is empty,
    // back onto it while it holds one.
    const TSpeedButton& movingArrow() const {
        return form.game().board().UpperSlot == model::NoTape ? form.B1_right : form.B1_left;
    }
    // A new game once the next click would end this one, so that no click measured ends a
    // game (which would deal anew and load a background).
    void keepGameGoing() {
        const model::Command command = &movingArrow() == &form.B1_right
                                           ? model::Command::UpperRowRight
                                           : model::Command::UpperRowLeft;
        model::Board next = form.game().board();
        if (const auto effect = model::planCommand(next, command); effect.move)
            model::applyMove(next, *effect.move);
        if (form.game().clicksLeft() <= 1 || model::isWon(next)) {
            click(form.B_start);
            window.paintPending();
        }
    }
};

// The whole window painted and presented, as after a resize.
void FullWindowRepaint(benchmark::State& state) {
    ShownGame game;
    for (auto _ : state) {
        game.form.canvas().invalidateAll();
        game.window.paintPending();
    }
}
BENCHMARK(FullWindowRepaint)->Unit(benchmark::kMicrosecond);

// A click on an arrow until the moved tape is presented: the press and release, the game's
// move, the arrows and the clicks-left display repainted at once, then the pending repaint of
// the tape's old and new places.
void ArrowClickToTapePresented(benchmark::State& state) {
    ShownGame game;
    for (auto _ : state) {
        game.keepGameGoing();
        const TSpeedButton& arrow = game.movingArrow();
        const auto start = std::chrono::steady_clock::now();
        game.click(arrow);
        game.window.paintPending();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ArrowClickToTapePresented)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One write to the clicks-left display: painted and presented at once.
void LedValueChange(benchmark::State& state) {
    ShownGame game;
    int value = 50;
    for (auto _ : state) {
        value = value == 0 ? 150 : value - 1;
        game.form.vcLeft.setValue(value);
    }
}
BENCHMARK(LedValueChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora::ui

int main(int argc, char** argv) {
    // No display and no sound card are needed; a driver named in the environment still wins.
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
