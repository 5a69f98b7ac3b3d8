// libFuzzer over the picture loader: header parsing at load, then the decode of the first
// drawing. Every input must end in a picture or in one of the picture errors, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/pictures/JpegPicture.h"
#include "ui/pictures/PictureError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto picture = pellora::ui::JpegPicture::fromBytes(std::span(data, size));
        try {
            picture.pixels();
        } catch (const pellora::ui::PictureError&) {
        }
        // After a failed decode the picture stays empty and says so quietly.
        picture.pixels();
    } catch (const pellora::ui::PictureError&) {
    }
    return 0;
}
