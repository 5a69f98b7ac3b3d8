#pragma once

#include <cstdint>
#include <span>

#include "ui/toolkit/Bitmap.h"

namespace pellora::ui {

// What a JPEG stream's header tells before any decoding.
struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;  // 1 for greyscale, 3 for colour, 4 for CMYK
    bool progressive = false;
};

// The decoder's message number when it gives up, 0 when it succeeded.
using JpegResult = int;

// Reads the header of `stream`.
JpegResult readJpegHeader(std::span<const std::uint8_t> stream, JpegHeader& header);

// Decodes the whole of `stream` with the decoder's default settings into `target`, which must
// already have the header's size. Damaged or truncated data only warns: what was decoded is
// kept, and the decoder fills what is missing deterministically.
JpegResult decodeJpeg(std::span<const std::uint8_t> stream, Bitmap& target);

}  // namespace pellora::ui
