// Checks that a message box on the screen shows a given text: draws the box as the program
// would (the notice box with the text alone, the error box with the stop sign) and compares it
// with the screen dump, pixel for pixel, apart from the OK button, whose look follows the
// pointer and the focus. The box's size must match too.
// Usage: box_shows SCREEN.xwd BOX_X BOX_Y BOX_WIDTH BOX_HEIGHT notice|error TEXT
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "hosts/desktop/SystemFonts.h"
#include "tests/realwindow/XwdImage.h"
#include "ui/host/MessageBoxes.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/boxes/MessageBoxForm.h"
#include "ui/toolkit/boxes/StopIcon.h"

namespace {

using namespace pellora;

int differingPixels(const ui::Bitmap& expected, const ui::Bitmap& screen, ui::Point at,
                    const ui::Rect& skipped) {
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!skipped.contains({x, y}) && expected.at(x, y) != screen.at(at.x + x, at.y + y))
                ++differing;
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: box_shows SCREEN.xwd BOX_X BOX_Y BOX_WIDTH BOX_HEIGHT notice|error "
                     "TEXT\n");
        return 2;
    }
    const auto screen = test_support::readXwd(argv[1]);
    if (!screen) {
        std::fprintf(stderr, "box_shows: %s is no screen dump\n", argv[1]);
        return 2;
    }
    const ui::Point at{std::atoi(argv[2]), std::atoi(argv[3])};
    const ui::Size size{std::atoi(argv[4]), std::atoi(argv[5])};
    const bool errorBox = std::string(argv[6]) == "error";
    const std::string text = argv[7];
    try {
        ui::Application application("box_shows");
        ui::FontFaceProvider fonts = ui::systemFontProvider();
        const ui::FontSpec font = ui::messageFont();
        const auto face = fonts.font(font);
        ui::MessageBoxLayout layout = errorBox
                                          ? ui::iconBoxLayout(*face, text, screen->size(), "OK")
                                          : ui::noticeBoxLayout(*face, text, screen->size(), "OK");
        if (layout.client.width != size.width || layout.client.height != size.height) {
            std::fprintf(stderr, "box_shows: the box is %dx%d, \"%s\" needs %dx%d\n", size.width,
                         size.height, text.c_str(), layout.client.width, layout.client.height);
            return 1;
        }
        if (!screen->rect().contains({at.x + size.width - 1, at.y + size.height - 1}) ||
            !screen->rect().contains(at)) {
            std::fprintf(stderr, "box_shows: the box is not wholly on the screen\n");
            return 1;
        }
        std::optional<ui::Bitmap> icon;
        if (errorBox)
            icon = ui::stopIcon(ui::colors::BtnFace);
        ui::MessageBoxForm box(application, fonts, font, std::move(layout), std::move(icon));
        box.canvas().invalidateAll();
        box.canvas().paintPending();
        const int differing =
            differingPixels(box.canvas().pixels(), *screen, at, box.layout().button);
        if (differing != 0) {
            std::fprintf(stderr, "box_shows: %d pixels differ from a box showing \"%s\"\n",
                         differing, text.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "box_shows: %s\n", e.what());
        return 2;
    }
    return 0;
}
