#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/Bitmap.h"

namespace pellora::assets {

// A baseline JFIF stream: three YCbCr components, colour subsampled 2 × 2, the standard
// quantisation tables scaled for `quality`, the standard Huffman tables.
std::vector<std::uint8_t> encodeJpeg(const ui::Bitmap& picture, int quality = 85);

// Writes `picture` as an 8-bit RGB PNG file; throws std::runtime_error when it cannot.
void writePng(const ui::Bitmap& picture, const std::string& path);

// Writes `bytes` to a file; throws std::runtime_error when it cannot.
void writeFile(const std::vector<std::uint8_t>& bytes, const std::string& path);

}  // namespace pellora::assets
