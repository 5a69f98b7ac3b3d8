/*
 * Reads a JPEG's header on construction and puts off the decoding to the first call of pixels(),
 * which keeps its result for the later ones.
 */
#include "ui/pictures/JpegPicture.h"

#include <algorithm>
#include <utility>

#include "ui/pictures/PictureError.h"

namespace pellora::ui {

JpegPicture::JpegPicture(std::vector<std::uint8_t> stream, int shownRows)
    : stream_(std::move(stream)) {
    if (stream_.empty())
        return;
    if (const JpegResult code = readJpegHeader(stream_, shownRows, header_); code != 0)
        throw jpegError(code);
    // A request for 600 rows of a picture 400 high gives 400.
    shownRows_ = std::min(shownRows, header_.height);
}

JpegPicture JpegPicture::fromBytes(std::span<const std::uint8_t> stream) {
    return JpegPicture(std::vector<std::uint8_t>(stream.begin(), stream.end()));
}

const Bitmap& JpegPicture::pixels() const {
    if (pixels_)
        return *pixels_;
    // The decoding writes every pixel.
    Bitmap decoded = Bitmap::unfilled(header_.width, shownRows_);
    const JpegResult code = decodeJpeg(stream_, decoded);
    if (code != 0) {
        // Stored before the throw, so that the check at the top finds a value and later calls do
        // not decode again.
        pixels_.emplace();
        throw jpegError(code);
    }
    pixels_ = std::move(decoded);
    return *pixels_;
}

}  // namespace pellora::ui
