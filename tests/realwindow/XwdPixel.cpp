// Prints the colour of pixels of an xwd screen dump as "r g b", one line per x,y pair asked for.
#include <cstdio>
#include <cstdlib>

#include "tests/realwindow/XwdImage.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: xwd_pixel FILE X Y [X Y ...]\n");
        return 2;
    }
    const auto image = pellora::test_support::readXwd(argv[1]);
    if (!image) {
        std::fprintf(stderr, "xwd_pixel: %s is not an xwd dump of a TrueColor screen\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const int x = std::atoi(argv[i]);
        const int y = std::atoi(argv[i + 1]);
        if (!image->rect().contains({x, y})) {
            std::fprintf(stderr, "xwd_pixel: %d,%d outside the screen\n", x, y);
            return 1;
        }
        const pellora::ui::Color c = image->at(x, y);
        std::printf("%d %d %d\n", pellora::ui::redOf(c), pellora::ui::greenOf(c),
                    pellora::ui::blueOf(c));
    }
    return 0;
}
