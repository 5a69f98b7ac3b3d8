// Finds a window that a compositor draws on a plain background, as placed where the compositor
// chose: prints "x y width" of the first row that has at least MIN_WIDTH pixels in a row unlike
// the background colour, which a pointer's image never has.
// Usage: find_window SCREEN.xwd MIN_WIDTH R G B
#include <cstdio>
#include <cstdlib>

#include "tests/realwindow/XwdImage.h"

namespace {

using pellora::ui::Color;

bool isColour(Color c, int red, int green, int blue) {
    using namespace pellora::ui;
    return redOf(c) == red && greenOf(c) == green && blueOf(c) == blue;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: find_window SCREEN.xwd MIN_WIDTH R G B\n");
        return 2;
    }
    const auto image = pellora::test_support::readXwd(argv[1]);
    if (!image) {
        std::fprintf(stderr, "find_window: %s is not an xwd dump of a TrueColor screen\n", argv[1]);
        return 1;
    }
    const int minWidth = std::atoi(argv[2]);
    const int red = std::atoi(argv[3]), green = std::atoi(argv[4]), blue = std::atoi(argv[5]);
    for (int y = 0; y < image->height(); ++y) {
        int start = 0;
        for (int x = 0; x <= image->width(); ++x) {
            if (x < image->width() && !isColour(image->at(x, y), red, green, blue))
                continue;
            if (x - start >= minWidth) {
                std::printf("%d %d %d\n", start, y, x - start);
                return 0;
            }
            start = x + 1;
        }
    }
    return 1;
}
