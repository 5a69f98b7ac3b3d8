// Prints the colour of pixels of an xwd dump as "r g b", one line per x,y pair asked for.
// Reads the ZPixmap, 24/32 bits per pixel dumps that xwd makes of a TrueColor screen.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t bigEndian32(const std::vector<unsigned char>& data, std::size_t offset) {
    return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
           (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
}

int channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    return static_cast<int>((pixel & mask) >> shift);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: xwd_pixel FILE X Y [X Y ...]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
    if (data.size() < 100) {
        std::fprintf(stderr, "xwd_pixel: not an xwd file\n");
        return 1;
    }
    const std::uint32_t headerSize = bigEndian32(data, 0);
    const std::uint32_t width = bigEndian32(data, 16);
    const std::uint32_t height = bigEndian32(data, 20);
    const std::uint32_t byteOrder = bigEndian32(data, 28);  // 0 LSBFirst, 1 MSBFirst
    const std::uint32_t bitsPerPixel = bigEndian32(data, 44);
    const std::uint32_t bytesPerLine = bigEndian32(data, 48);
    const std::uint32_t redMask = bigEndian32(data, 56);
    const std::uint32_t greenMask = bigEndian32(data, 60);
    const std::uint32_t blueMask = bigEndian32(data, 64);
    const std::uint32_t colormapEntries = bigEndian32(data, 76);
    const std::size_t pixelsAt = headerSize + std::size_t{colormapEntries} * 12;
    const std::uint32_t bytesPerPixel = bitsPerPixel / 8;
    if (bytesPerPixel < 3) {
        std::fprintf(stderr, "xwd_pixel: %u bits per pixel not supported\n", bitsPerPixel);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const long x = std::strtol(argv[i], nullptr, 10);
        const long y = std::strtol(argv[i + 1], nullptr, 10);
        if (x < 0 || y < 0 || x >= static_cast<long>(width) || y >= static_cast<long>(height)) {
            std::fprintf(stderr, "xwd_pixel: %ld,%ld outside %ux%u\n", x, y, width, height);
            return 1;
        }
        const std::size_t at = pixelsAt + static_cast<std::size_t>(y) * bytesPerLine +
                               static_cast<std::size_t>(x) * bytesPerPixel;
        if (at + bytesPerPixel > data.size()) {
            std::fprintf(stderr, "xwd_pixel: file truncated\n");
            return 1;
        }
        std::uint32_t pixel = 0;
        for (std::uint32_t b = 0; b < bytesPerPixel; ++b) {
            const std::uint32_t byte = data[at + b];
            pixel |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytesPerPixel - 1 - b));
        }
        std::printf("%d %d %d\n", channel(pixel, redMask), channel(pixel, greenMask),
                    channel(pixel, blueMask));
    }
    return 0;
}
