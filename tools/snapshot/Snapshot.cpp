// Builds the main window without a display, runs its start-up in the current directory, and
// writes what the window shows to a PNG: the picture a player would see right after start.
// Usage: pellora_snapshot [--seed=N] [--time=HH:MM:SS] OUTPUT.png [CLICKS…] where each click is
// a window point "x,y". --seed deals as a start whose clock gave N; --time shows that time on
// the clock: with both, the picture is the same at every run, as the web page's tests need.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <exception>
#include <optional>
#include <string>

#include "assets/ImageFiles.h"
#include "game/SystemGamePlatform.h"
#include "model/SeededRandom.h"
#include "progressfile/FileProgressStore.h"
#include "progressfile/PlayerDataFolder.h"
#include "ui/form/Pellora1.h"
#include "ui/platform/LocalClock.h"
#include "ui/platform/SystemFontProvider.h"
#include "ui/toolkit/WindowEvent.h"

namespace {

class Silence final : public pellora::ui::SoundPlayer {
  public:
    void play(const std::string&) noexcept override {}
};

// The system's platform with the clock's seed pinned.
class PinnedSeed final : public pellora::game::GamePlatform {
  public:
    PinnedSeed(const pellora::game::GamePlatform& system, std::uint64_t seed)
        : system_(&system), seed_(seed) {}
    std::filesystem::path programFilePath() const override { return system_->programFilePath(); }
    std::uint64_t clockSeed() const override { return seed_; }

  private:
    const pellora::game::GamePlatform* system_;
    std::uint64_t seed_;
};

struct Options {
    std::optional<std::uint64_t> seed;
    std::optional<pellora::ui::TimeOfDay> time;
    int firstArgument = 1;
};

Options readOptions(int argc, char** argv) {
    Options options;
    for (; options.firstArgument < argc; ++options.firstArgument) {
        const char* arg = argv[options.firstArgument];
        unsigned long long seed = 0;
        pellora::ui::TimeOfDay time;
        if (std::sscanf(arg, "--seed=%llu", &seed) == 1)
            options.seed = seed;
        else if (std::sscanf(arg, "--time=%d:%d:%d", &time.hours, &time.minutes, &time.seconds) == 3)
            options.time = time;
        else
            break;
    }
    return options;
}

// Runs one event; an error is printed, as the error box would show it, and the run goes on.
template <typename Event>
void dispatch(pellora::ui::TForm1& form, const Event& event) {
    try {
        form.dispatch(event);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellora_snapshot: %s\n", e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pellora;
    const Options options = readOptions(argc, argv);
    if (options.firstArgument >= argc) {
        std::fprintf(stderr,
                     "usage: pellora_snapshot [--seed=N] [--time=HH:MM:SS] OUTPUT.png [x,y ...]\n");
        return 2;
    }
    const char* output = argv[options.firstArgument];
    try {
        ui::Application application("pellora");
        ui::SystemFontProvider fonts;
        Silence sound;
        game::SystemGamePlatform system;
        PinnedSeed pinned(system, options.seed.value_or(0));
        game::GamePlatform& platform = options.seed ? static_cast<game::GamePlatform&>(pinned)
                                                    : system;
        progressfile::FileProgressStore progress(system.programFilePath().parent_path(),
                                                 progressfile::playerDataFolder());
        model::SeededRandom random;
        const ui::TimeOfDaySource clock = options.time ? ui::TimeOfDaySource([t = *options.time] { return t; })
                                                       : ui::TimeOfDaySource(ui::localTimeOfDay);
        const ui::FormServices services{
            application,
            fonts,
            sound,
            platform,
            progress,
            random,
            [](const std::string& text) { std::printf("notice: %s\n", text.c_str()); },
            clock};
        ui::TForm1 form(services);
        dispatch(form, ui::events::FocusIn{});
        for (int i = options.firstArgument + 1; i < argc; ++i) {
            ui::Point at;
            if (std::sscanf(argv[i], "%d,%d", &at.x, &at.y) != 2)
                continue;
            dispatch(form, ui::events::MouseDown{at});
            dispatch(form, ui::events::MouseUp{at});
        }
        form.canvas().paintPending();
        assets::writePng(form.canvas().pixels(), output);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellora_snapshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
