// Writes the window icon as a PNG file, for the desktop entry.
#include <exception>
#include <iostream>

#include "assets/ImageFiles.h"
#include "assets/WindowIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.png\n";
        return 2;
    }
    try {
        pellora::assets::writePng(pellora::assets::buildWindowIcon(), argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
