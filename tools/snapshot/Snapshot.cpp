// Builds the main window without a display, runs its start-up in the current directory, and
// writes what the window shows to a PNG: the picture a player would see right after start.
// Usage: pellora_snapshot OUTPUT.png [CLICKS…] where each click is a window point "x,y".
#include <cstdio>
#include <exception>
#include <string>

#include "assets/ImageFiles.h"
#include "tools/snapshot/HeadlessGameWindow.h"
#include "ui/form/Pellora1.h"
#include "ui/toolkit/WindowEvent.h"

namespace {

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
    if (argc < 2) {
        std::fprintf(stderr, "usage: pellora_snapshot OUTPUT.png [x,y ...]\n");
        return 2;
    }
    try {
        tools::HeadlessGameWindow window(
            [](const std::string& text) { std::printf("notice: %s\n", text.c_str()); });
        ui::TForm1& form = window.form();
        dispatch(form, ui::events::FocusIn{});
        for (int i = 2; i < argc; ++i) {
            ui::Point at;
            if (std::sscanf(argv[i], "%d,%d", &at.x, &at.y) != 2)
                continue;
            dispatch(form, ui::events::MouseDown{at});
            dispatch(form, ui::events::MouseUp{at});
        }
        form.canvas().paintPending();
        assets::writePng(form.canvas().pixels(), argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pellora_snapshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
