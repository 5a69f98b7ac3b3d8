#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/pictures/JpegCodec.h"
#include "ui/toolkit/Bitmap.h"
#include "ui/toolkit/Geometry.h"

namespace pellora::ui {

// A JPEG picture: the compressed stream held in memory, its header read at once, its pixels
// decoded at the first drawing and kept for every later one.
class JpegPicture {
  public:
    // The largest width or height accepted; a larger header fails like any header the
    // decoder rejects.
    static constexpr int MaxSide = 16384;
    // The largest area accepted. A file of a few hundred bytes can declare any size, and its
    // bitmap takes four bytes a pixel and a decode of every row: this bounds what one file may
    // claim to 128 MiB (a 6000 x 4000 photograph fits).
    static constexpr std::int64_t MaxPixels = std::int64_t{8192} * 4096;

    // Takes the whole stream. A non-empty stream has its header read now, and a header the
    // decoder rejects throws PictureError "JPEG error #<n>". An empty stream is accepted: it
    // has no size, and its decoder error comes at the first drawing.
    explicit JpegPicture(std::vector<std::uint8_t> stream);
    // A copy of `stream`, for pictures built into the program.
    static JpegPicture fromBytes(std::span<const std::uint8_t> stream);

    int width() const { return header_.width; }
    int height() const { return header_.height; }
    Size size() const { return {header_.width, header_.height}; }
    bool isGreyscale() const { return header_.components == 1; }
    bool isProgressive() const { return header_.progressive; }
    std::span<const std::uint8_t> stream() const { return stream_; }

    // The decoded picture. The first call decodes; when decoding fails, that call throws
    // PictureError "JPEG error #<n>" and every later call returns an empty bitmap, so the
    // failure is reported once and the picture's area then simply stays empty.
    const Bitmap& pixels() const;
    // Whether the first drawing has happened (decoded, successfully or not).
    bool isDecoded() const { return pixels_.has_value(); }

  private:
    std::vector<std::uint8_t> stream_;
    JpegHeader header_;
    // Decoding waits for the first drawing, which may come through a const reference.
    mutable std::optional<Bitmap> pixels_;
};

}  // namespace pellora::ui
