// Writes the ten sample level backgrounds, bg1.jpg … bg10.jpg, into a folder.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/ImageFiles.h"
#include "tools/backgrounds/SampleBackgrounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " DIRECTORY\n";
        // Status 2 means wrong usage, while 1 means a run that failed.
        return 2;
    }
    try {
        // Levels count from 1, so the names run from bg1.jpg to bg10.jpg; an exception at level 4
        // ends the loop with the first three files already written.
        for (int level = 1; level <= pellora::backgrounds::SampleLevels; ++level)
            pellora::assets::writeFile(
                pellora::assets::encodeJpeg(pellora::backgrounds::buildSampleBackground(level)),
                std::filesystem::path(argv[1]) / ("bg" + std::to_string(level) + ".jpg"));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
