#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "ui/gfx/Bitmap.h"

namespace pellora::assets {

// A baseline JFIF stream: three YCbCr components, colour subsampled 2 × 2, the standard
// quantisation tables scaled for `quality`, the standard Huffman tables.
std::vector<std::uint8_t> encodeJpeg(const ui::Bitmap& picture, int quality = 85);

// Writes `picture` as an 8-bit RGB PNG file; throws std::runtime_error when it cannot, and then
// leaves no partly written file behind.
void writePng(const ui::Bitmap& picture, const std::filesystem::path& file);

// Writes `bytes` to a file; throws std::runtime_error when it cannot.
void writeFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path);

}  // namespace pellora::assets
