// libFuzzer over the picture loader as START uses it for a level background: header parsing at
// load, then the decode of the rows the board shows at the first drawing, and the drawing. Every
// input must end in a picture or in one of the picture errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/pictures/JpegGraphic.h"
#include "ui/pictures/PictureError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        constexpr int BoardRows = 402;
        const pellora::ui::JpegGraphic picture(std::vector<std::uint8_t>(data, data + size),
                                               BoardRows);
        // Drawn as the board draws it, into a small corner of it that keeps each run quick.
        pellora::ui::Bitmap corner(64, 64);
        pellora::ui::Painter painter(corner);
        try {
            picture.draw(painter, {0, 0});
        } catch (const pellora::ui::PictureError&) {
        }
        // After a failed decode the picture stays empty and says so quietly.
        picture.draw(painter, {0, 0});
    } catch (const pellora::ui::PictureError&) {
    }
    return 0;
}
