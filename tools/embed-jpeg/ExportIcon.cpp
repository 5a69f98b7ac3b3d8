// Writes the game's icon at one size as a PNG file, for the desktop's icon theme.
#include <exception>
#include <iostream>
#include <string>

#include "assets/ImageFiles.h"
#include "assets/WindowIcon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " SIZE OUTPUT.png\n";
        return 2;
    }
    try {
        const int size = std::stoi(argv[1]);
        if (size < 1 || size > 1024) {
            std::cerr << "the size must be 1 to 1024 pixels\n";
            return 2;
        }
        pellora::assets::writePng(pellora::assets::buildIcon(size), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
