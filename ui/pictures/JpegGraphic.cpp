#include "ui/pictures/JpegGraphic.h"

#include <algorithm>
#include <utility>

#include "ui/pictures/PictureError.h"

namespace pellora::ui {

JpegGraphic::JpegGraphic(std::vector<std::uint8_t> stream, int shownRows,
                         const DecodeBreaks* breaks)
    : JpegGraphic(std::move(stream), {}, shownRows, AllColumns, breaks) {}

JpegGraphic JpegGraphic::fromBytes(std::span<const std::uint8_t> stream, int shownColumns) {
    return JpegGraphic({}, stream, AllRows, shownColumns, nullptr);
}

JpegGraphic::JpegGraphic(std::vector<std::uint8_t> owned, std::span<const std::uint8_t> stream,
                         int shownRows, int shownColumns, const DecodeBreaks* breaks)
    : owned_(std::move(owned)), stream_(owned_.empty() ? stream : owned_), breaks_(breaks) {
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
    if (!decoding_)
        decoding_ =
            std::make_unique<JpegDecoding>(stream_, RgbBitmap::unfilled(shownColumns_, shownRows_));
    static const DecodeBreaks noBreaks;
    const JpegResult code = decoding_->run(breaks_ != nullptr ? *breaks_ : noBreaks);
    // Stopped on the way, the decoding waits with all it has done for the next drawing.
    if (code == DecodeStopped)
        throw PictureError("The picture's decoding was stopped");
    RgbBitmap decoded = std::move(decoding_->target());
    decoding_.reset();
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
