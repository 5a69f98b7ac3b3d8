// Turns an xwd screen dump, or one area of it, into a PNG: to look at what a real-window run
// showed, and to compare a window with a snapshot (PNGs written alike are equal byte for byte
// when their pixels are).
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "assets/ImageFiles.h"
#include "tests/realwindow/XwdImage.h"

namespace {

pellora::ui::Bitmap areaOf(const pellora::ui::Bitmap& screen, const pellora::ui::Rect& area) {
    pellora::ui::Bitmap copy(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            copy.row(y)[x] = screen.at(area.left + x, area.top + y);
    return copy;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: xwd_to_png IN.xwd OUT.png [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    const auto image = pellora::test_support::readXwd(argv[1]);
    if (!image) {
        std::fprintf(stderr, "xwd_to_png: %s is not an xwd dump of a TrueColor screen\n", argv[1]);
        return 1;
    }
    pellora::ui::Rect area = image->rect();
    if (argc == 7) {
        area = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
        if (area.empty() || area.intersected(image->rect()) != area) {
            std::fprintf(stderr, "xwd_to_png: the area is not inside the screen\n");
            return 1;
        }
    }
    try {
        pellora::assets::writePng(area == image->rect() ? *image : areaOf(*image, area), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "xwd_to_png: %s\n", e.what());
        return 1;
    }
    return 0;
}
