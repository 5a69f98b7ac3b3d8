// Writes every built-in picture as a PNG file, as the program shows it (the JPEG pictures
// decoded from their embedded streams), and a contact sheet with the tapes hung on their
// rods over the default background, for looking at them. JPEG files named after the folder
// are shown too, at half size, two to a row, on one more sheet.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/ArrowPictures.h"
#include "assets/EmbeddedJpegs.h"
#include "assets/EmbeddedPixels.h"
#include "assets/ImageFiles.h"
#include "assets/LevelPictures.h"
#include "assets/TapePictures.h"
#include "hosts/posix/PosixFileAccess.h"
#include "ui/gfx/Painter.h"
#include "ui/pictures/JpegGraphic.h"
#include "ui/pictures/PictureFile.h"

namespace {

using pellora::ui::Bitmap;
using pellora::ui::Color;

// Copies `source` into `target` at (left, top), scaled up `zoom` times, leaving out the
// pixels of colour `key` when `keyed`.
void paste(Bitmap& target, const Bitmap& source, int left, int top, int zoom = 1,
           bool keyed = false, int columns = -1) {
    const Color key = source.at(0, source.height() - 1);
    const int width = columns < 0 ? source.width() : columns;
    for (int y = 0; y < source.height() * zoom; ++y)
        for (int x = 0; x < width * zoom; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            if (tx < 0 || ty < 0 || tx >= target.width() || ty >= target.height())
                continue;
            const Color c = source.at(x / zoom, y / zoom);
            if (keyed && c == key)
                continue;
            target.set(tx, ty, c);
        }
}

Bitmap zoomed(const Bitmap& source, int zoom) {
    Bitmap out(source.width() * zoom, source.height() * zoom);
    paste(out, source, 0, 0, zoom);
    return out;
}

Bitmap decoded(std::span<const std::uint8_t> stream) {
    return pellora::ui::toBitmap(pellora::ui::JpegGraphic::fromBytes(stream).pixels());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " DIRECTORY [JPEG...]\n";
        return 2;
    }
    using namespace pellora::assets;
    const std::filesystem::path dir = argv[1];
    try {
        const Bitmap rod = decoded(rodJpeg());
        const Bitmap strip = decoded(targetStripJpeg());
        const Bitmap background = decoded(defaultBackgroundJpeg());
        for (int k = 1; k <= TapeCount; ++k)
            writePng(zoomed(buildTapePicture(k), 4), dir / ("tape" + std::to_string(k) + ".png"));
        const char* arrowNames[] = {"left", "right", "up", "down"};
        for (int a = 0; a < 4; ++a)
            writePng(zoomed(buildArrowPicture(static_cast<Arrow>(a)), 8),
                     dir / ("arrow-" + std::string(arrowNames[a]) + ".png"));
        writePng(zoomed(buildLevelPicture(LevelStep::Down), 16), dir / "level-down.png");
        writePng(zoomed(buildLevelPicture(LevelStep::Up), 16), dir / "level-up.png");
        writePng(zoomed(windowIcon(), 8), dir / "icon.png");
        writePng(rod, dir / "rod.png");
        writePng(zoomed(strip, 2), dir / "target-strip.png");
        writePng(background, dir / "background.png");

        // The board as laid out for fourteen tapes: two rows of seven tapes on their rods.
        Bitmap board(802, 402, pellora::ui::rgb(212, 208, 200));
        paste(board, background, 1, 1);
        paste(board, rod, 91, 53, 1, false, 550);
        paste(board, rod, 1, 191);
        paste(board, rod, 686, 191, 1, false, 115);
        paste(board, rod, 686, 53, 1, false, 26);
        for (int k = 1; k <= TapeCount; ++k) {
            const bool upper = k > 7;
            const int left = upper ? 44 * (k - 7) + 48 : 44 * k - 40;
            paste(board, buildTapePicture(k), left + 1, (upper ? 26 : 164) + 1, 1, true, 43);
        }
        paste(board, strip, 4, 276, 1, false, 616);
        paste(board, buildArrowPicture(Arrow::Left), 640, 300);
        paste(board, buildArrowPicture(Arrow::Up), 690, 300);
        paste(board, buildArrowPicture(Arrow::Down), 740, 300);
        paste(board, buildArrowPicture(Arrow::Right), 640, 350);
        paste(board, buildLevelPicture(LevelStep::Down), 700, 360, 1, true);
        paste(board, buildLevelPicture(LevelStep::Up), 720, 360, 1, true);
        paste(board, windowIcon(), 760, 355);
        writePng(board, dir / "contact-sheet.png");

        const int files = argc - 2;
        if (files > 0) {
            pellora::hosts::PosixFileAccess access;
            Bitmap sheet(2 * 400 + 4, ((files + 1) / 2) * 204, pellora::ui::colors::White);
            for (int i = 0; i < files; ++i) {
                const Bitmap picture =
                    pellora::ui::toBitmap(pellora::ui::loadPicture(access, argv[i + 2]).pixels());
                for (int y = 0; y < std::min(200, picture.height() / 2); ++y)
                    for (int x = 0; x < std::min(400, picture.width() / 2); ++x)
                        sheet.set((i % 2) * 404 + x, (i / 2) * 204 + y, picture.at(2 * x, 2 * y));
            }
            writePng(sheet, dir / "files-sheet.png");
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
