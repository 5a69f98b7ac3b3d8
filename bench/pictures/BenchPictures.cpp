/*
 * Builds the JPEG files that the picture benchmarks load, and runs the load, decode and draw that
 * they time. A picture is encoded and written when its path is first asked for, so that call
 * belongs before the timing starts; later calls return the stored path. The work itself takes any
 * path, paints into one canvas shared by all calls, and hands a picture error back as text.
 */
#include "bench/pictures/BenchPictures.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "assets/ImageFiles.h"
#include "tests/pictures/JpegFixtures.h"
#include "tools/backgrounds/SampleBackgrounds.h"
#include "ui/gfx/Painter.h"
#include "ui/pictures/PictureError.h"

namespace pellora::bench {
namespace {

constexpr int PhotoWidth = 7360;
constexpr int PhotoHeight = 4912;

// A photograph's worth of detail: the ten sample backgrounds tiled over the whole area.
ui::Bitmap cameraPhoto() {
    std::array<ui::Bitmap, backgrounds::SampleLevels> tiles;
    for (int level = 1; level <= backgrounds::SampleLevels; ++level)
        tiles[static_cast<std::size_t>(level - 1)] = backgrounds::buildSampleBackground(level);
    ui::Bitmap photo(PhotoWidth, PhotoHeight);
    for (int y = 0; y < PhotoHeight; ++y)
        for (int x = 0; x < PhotoWidth; x += 800) {
            // Each band of 400 rows starts one sample further on, so equal tiles do not stack: at
            // x = 7200, y = 4800 the index is (9 + 12) % 10 = 1, which is level 2.
            const ui::Bitmap& tile =
                tiles[static_cast<std::size_t>((x / 800 + y / 400) % backgrounds::SampleLevels)];
            // The last column is cut to fit: 7360 - 7200 leaves 160 of its 800 pixels.
            std::copy_n(tile.row(y % 400), std::min(800, PhotoWidth - x), photo.row(y) + x);
        }
    return photo;
}

std::vector<std::uint8_t> benchPictureBytes(BenchPicture picture) {
    const auto sample = [] { return backgrounds::buildSampleBackground(7); };
    switch (picture) {
        case BenchPicture::SampleBackground:
            return assets::encodeJpeg(sample());
        case BenchPicture::CameraPhoto:
            return assets::encodeJpeg(cameraPhoto(), 92);
        case BenchPicture::HugeHeader:
            return ui::test_support::withDeclaredSize(assets::encodeJpeg(sample()), 16384, 16384);
        case BenchPicture::HugeProgressive:
            return ui::test_support::withDeclaredSize(
                ui::test_support::makeJpeg(sample(), {.progressive = true}), 16384, 16384);
        case BenchPicture::ProgressivePhoto:
            return ui::test_support::makeGradientJpeg(6000, 4000, {.progressive = true});
    }
    return {};
}

}  // namespace

const std::string& benchPictureFile(BenchPicture picture) {
    // Written at the first use, removed at exit.
    static struct TemporaryFiles {
        // Indexed by the enumerator's value, so a sixth picture needs a larger array; an empty
        // entry is one not written yet.
        std::array<std::string, 5> paths;
        ~TemporaryFiles() {
            for (const std::string& path : paths)
                if (!path.empty())
                    std::remove(path.c_str());
        }
    } files;
    std::string& path = files.paths[static_cast<std::size_t>(picture)];
    if (path.empty()) {
        const std::string name = "/tmp/pellora-bench-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(static_cast<int>(picture)) + ".jpg";
        assets::writeFile(benchPictureBytes(picture), name);
        // Set only after the write, so if that throws, the next call tries again.
        path = name;
    }
    return path;
}

std::string startPictureWork(const std::string& file) {
    BoardBackground nothingShown;
    return startPictureWork(file, nothingShown);
}

std::string startPictureWork(const std::string& file, BoardBackground& background) {
    static ui::Bitmap board(800, 400);
    try {
        // Kept in the caller's object for its next call; if the load throws, the earlier picture
        // stays there.
        background.shown = background.files.load(file, BoardRows);
        ui::Painter painter(board);
        background.shown->draw(painter, {0, 0});
    } catch (const ui::PictureError& error) {
        return error.message();
    }
    return {};
}

}  // namespace pellora::bench
