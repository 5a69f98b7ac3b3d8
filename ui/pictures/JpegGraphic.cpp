#include "ui/pictures/JpegGraphic.h"

#include <algorithm>
#include <utility>

#include "ui/pictures/PictureError.h"

namespace pellora::ui {

JpegGraphic::JpegGraphic(std::vector<std::uint8_t> stream, int shownRows)
    : JpegGraphic(std::move(stream), {}, shownRows, AllColumns) {}

JpegGraphic JpegGraphic::fromBytes(std::span<const std::uint8_t> stream, int shownColumns) {
    return JpegGraphic({}, stream, AllRows, shownColumns);
}

JpegGraphic::JpegGraphic(std::vector<std::uint8_t> owned, std::span<const std::uint8_t> stream,
                         int shownRows, int shownColumns)
    : owned_(std::move(owned)), stream_(owned_.empty() ? stream : owned_) {
    if (stream_.empty())
        return;
    if (const JpegResult code = readJpegHeader(stream_, shownRows, header_); code != 0)
        throw jpegError(code);
    shownRows_ = std::min(shownRows, header_.height);
    shownColumns_ = std::clamp(shownColumns, 1, header_.width);
}

const RgbBitmap& JpegGraphic::pixels() const {
    if (pixels_)
        return *pixels_;
    // The decoding writes every pixel.
    RgbBitmap decoded = RgbBitmap::unfilled(shownColumns_, shownRows_);
    const JpegResult code = decodeJpeg(stream_, decoded);
    // Stopped on the way, the picture is still whole and may be drawn later.
    if (code == DecodeStopped)
        throw PictureError("The picture's decoding was stopped");
    // Replaced, not cleared: a cleared vector would keep the file's bytes allocated beside the
    // pixels for as long as the picture is shown.
    stream_ = {};
    owned_ = std::vector<std::uint8_t>();
    if (code != 0) {
        pixels_.emplace();
        throw jpegError(code);
    }
    pixels_ = std::move(decoded);
    return *pixels_;
}

}  // namespace pellora::ui
