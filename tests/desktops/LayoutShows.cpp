// Checks that the game's window on the screen shows the layout fitted to a given density: builds
// the main window as the game does, fits it to that density and compares its title strip with
// the screen dump, pixel for pixel: the strip's two captions move and grow with the density.
// (Below it, scaled controls show the random deal.)
// Usage: layout_shows SCREEN.xwd WINDOW_X WINDOW_Y DPI
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tests/realwindow/XwdImage.h"
#include "tools/snapshot/HeadlessGameWindow.h"
#include "ui/toolkit/DensityScaling.h"

namespace {

using namespace pellora;

// The title strip as laid out at 96 dpi: at larger densities it is taller still.
constexpr ui::Rect TitleStrip{0, 0, 802, 61};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: layout_shows SCREEN.xwd WINDOW_X WINDOW_Y DPI\n");
        return 2;
    }
    const auto screen = test_support::readXwd(argv[1]);
    if (!screen) {
        std::fprintf(stderr, "layout_shows: %s is no screen dump\n", argv[1]);
        return 2;
    }
    const ui::Point at{std::atoi(argv[2]), std::atoi(argv[3])};
    const int dpi = std::atoi(argv[4]);
    try {
        // Its start-up, which reads and writes the progress file, never runs here.
        tools::HeadlessGameWindow window([](const std::string&) {});
        ui::TForm1& form = window.form();
        ui::scaleForDensity(form, window.fonts(), dpi);
        form.canvas().paintPending();
        const ui::Bitmap& expected = form.canvas().pixels();
        int differing = 0;
        for (int y = TitleStrip.top; y < TitleStrip.bottom(); ++y)
            for (int x = TitleStrip.left; x < TitleStrip.right(); ++x)
                if (!screen->rect().contains({at.x + x, at.y + y}) ||
                    expected.at(x, y) != screen->at(at.x + x, at.y + y))
                    ++differing;
        if (differing != 0) {
            std::fprintf(stderr,
                         "layout_shows: %d pixels of the title strip differ from the "
                         "layout at %d dpi\n",
                         differing, dpi);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layout_shows: %s\n", e.what());
        return 2;
    }
    return 0;
}
