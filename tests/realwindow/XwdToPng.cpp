// Turns an xwd screen dump into a PNG, to look at what a real-window run showed.
#include <cstdio>
#include <exception>

#include "assets/ImageFiles.h"
#include "tests/realwindow/XwdImage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xwd_to_png IN.xwd OUT.png\n");
        return 2;
    }
    const auto image = pellora::test_support::readXwd(argv[1]);
    if (!image) {
        std::fprintf(stderr, "xwd_to_png: %s is not an xwd dump of a TrueColor screen\n", argv[1]);
        return 1;
    }
    try {
        pellora::assets::writePng(*image, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "xwd_to_png: %s\n", e.what());
        return 1;
    }
    return 0;
}
