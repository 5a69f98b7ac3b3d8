// Builds the main window without a display, runs its start-up in the current directory, and
// writes what the window shows to a PNG: the picture a player would see right after start.
// Usage: pellora_snapshot [--seed=N] [--time=HH:MM:SS] [--dpi=N] OUTPUT.png [CLICKS…] where each
// click is a window point "x,y". --dpi fits the layout to a screen of that density, as the game
// does at start. --seed deals as a start whose clock gave N; --time shows that time on
// the clock: with both, the picture is the same at every run, as the web page's tests need.
#include <cstdio>
#include <exception>
#include <string>

#include "assets/ImageFiles.h"
#include "tools/snapshot/HeadlessGameWindow.h"
#include "ui/form/Pellora1.h"
#include "ui/toolkit/WindowEvent.h"

namespace {

struct Options {
    pellora::tools::HeadlessPins pins;
    int firstArgument = 1;
};

Options readOptions(int argc, char** argv) {
    Options options;
    while (options.firstArgument < argc && readPin(argv[options.firstArgument], options.pins))
        ++options.firstArgument;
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
                     "usage: pellora_snapshot [--seed=N] [--time=HH:MM:SS] [--dpi=N] OUTPUT.png "
                     "[x,y ...]\n");
        return 2;
    }
    const char* output = argv[options.firstArgument];
    try {
        tools::HeadlessGameWindow window(
            [](const std::string& text) { std::printf("notice: %s\n", text.c_str()); },
            options.pins);
        ui::TForm1& form = window.form();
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
