/*
 * Loads the whole dump into memory, reads its header as big-endian 32-bit words and refuses it
 * unless pixel size, dimensions and total length fit. The pixels lie behind the header and the
 * colour table. Each one is assembled from its bytes in the dump's own byte order, then split by
 * the three colour masks and stored in the bitmap.
 */
#include "tests/realwindow/XwdImage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace pellora::test_support {

namespace {

std::uint32_t bigEndian32(const std::vector<unsigned char>& data, std::size_t offset) {
    return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
           (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
}

// Moves the masked bits down to bit 0: mask 0xFF00 and pixel 0x123456 give shift 8 and the value
// 0x34, or 52. A zero mask has to return first, because the loop below looks for a set bit.
int channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0)
        ++shift;
    return static_cast<int>((pixel & mask) >> shift);
}

}  // namespace

std::optional<ui::Bitmap> readXwd(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
    // A file that could not be opened yields no bytes and is turned away here as well.
    if (data.size() < 100)
        return std::nullopt;
    const std::uint32_t headerSize = bigEndian32(data, 0);
    const std::uint32_t width = bigEndian32(data, 16);
    const std::uint32_t height = bigEndian32(data, 20);
    const std::uint32_t byteOrder = bigEndian32(data, 28);  // 0 LSBFirst, 1 MSBFirst
    const std::uint32_t bytesPerPixel = bigEndian32(data, 44) / 8;
    const std::uint32_t bytesPerLine = bigEndian32(data, 48);
    const std::uint32_t redMask = bigEndian32(data, 56);
    const std::uint32_t greenMask = bigEndian32(data, 60);
    const std::uint32_t blueMask = bigEndian32(data, 64);
    const std::uint32_t colormapEntries = bigEndian32(data, 76);
    // A colour table entry takes 12 bytes, so a 100-byte header with 256 entries puts the first
    // pixel at 100 + 3072 = 3172.
    const std::size_t pixelsAt = headerSize + std::size_t{colormapEntries} * 12;
    if (bytesPerPixel < 3 || bytesPerPixel > 4 || width > 16384 || height > 16384 ||
        pixelsAt + std::size_t{bytesPerLine} * height > data.size()) {
        return std::nullopt;
    }
    ui::Bitmap image(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = pixelsAt + std::size_t{y} * bytesPerLine + x * bytesPerPixel;
            std::uint32_t pixel = 0;
            for (std::uint32_t b = 0; b < bytesPerPixel; ++b) {
                const std::uint32_t byte = data[at + b];
                // The bytes 56 34 12 (hex) make 0x123456 when the lowest byte comes first and
                // 0x563412 otherwise.
                pixel |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytesPerPixel - 1 - b));
            }
            image.set(static_cast<int>(x), static_cast<int>(y),
                      ui::rgb(channel(pixel, redMask), channel(pixel, greenMask),
                              channel(pixel, blueMask)));
        }
    }
    return image;
}

}  // namespace pellora::test_support
