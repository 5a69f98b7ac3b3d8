/*
 * Makes JPEG streams with libjpeg and decodes them with it again to give tests a reference. Both
 * makers of streams go through compress, which asks a callback for one row at a time, so a large
 * picture needs no bitmap. The other helpers alter the size in a stream's header, measure how far
 * two bitmaps differ, turn a thrown game error into its message and write bytes to a file. The
 * libjpeg calls use its standard error handler, which ends the process on a fatal error instead of
 * throwing.
 */
#include "tests/pictures/JpegFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "game/Errors.h"

namespace pellora::ui::test_support {

namespace {

// Red runs from 40 at the left edge to 210 at the right, green does the same from top to bottom,
// and blue falls from 200 to 80 towards the bottom right corner. The max calls keep a picture one
// pixel wide or high from dividing by zero.
Color gradientColor(int x, int y, int width, int height) {
    return rgb(40 + 170 * x / std::max(1, width - 1), 40 + 170 * y / std::max(1, height - 1),
               200 - 120 * (x + y) / std::max(1, width + height - 2));
}

// Compresses a picture one row at a time, each filled by `fillRow(y, row)`.
std::vector<std::uint8_t> compress(int width, int height, const JpegOptions& options,
                                   const std::function<void(int y, Color* row)>& fillRow) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates its own and replaces it as the stream grows, so `out`
    // and `size` are final only after jpeg_finish_compress, and the caller has to free the buffer.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    const int components = options.greyscale ? 1 : options.cmyk ? 4 : 3;
    info.input_components = components;
    info.in_color_space = options.greyscale ? JCS_GRAYSCALE : options.cmyk ? JCS_CMYK : JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they also reset the quality and
    // the scan script, so both of those come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&info);
    // Declared outside the `if` because scan_info points into this vector while the picture is
    // being compressed.
    std::vector<jpeg_scan_info> scans;
    if (options.refinementSteps > 0) {
        // The first scan carries the DC coefficients of all three components, so this needs a
        // three-component picture. Each AC coefficient is then sent without its lowest bits, which
        // follow one at a time: with 2 steps the last two numbers of its scans are 0, 2, then 2,
        // 1, then 1, 0.
        scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int component = 0; component < 3; ++component)
            for (int k = 1; k < 64; ++k) {
                scans.push_back({1, {component}, k, k, 0, options.refinementSteps});
                for (int bit = options.refinementSteps; bit > 0; --bit)
                    scans.push_back({1, {component}, k, k, bit, bit - 1});
            }
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<Color> colors(static_cast<std::size_t>(width));
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
    while (info.next_scanline < info.image_height) {
        fillRow(static_cast<int>(info.next_scanline), colors.data());
        for (int x = 0; x < width; ++x) {
            const Color c = colors[static_cast<std::size_t>(x)];
            JSAMPLE* const pixel = row.data() + static_cast<std::size_t>(x) * components;
            if (options.greyscale) {
                // Grey is the green channel alone, not a weighted mix of the three.
                pixel[0] = static_cast<JSAMPLE>(greenOf(c));
                continue;
            }
            pixel[0] = static_cast<JSAMPLE>(redOf(c));
            pixel[1] = static_cast<JSAMPLE>(greenOf(c));
            pixel[2] = static_cast<JSAMPLE>(blueOf(c));
            if (options.cmyk)
                pixel[3] = 255;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

}  // namespace

Bitmap gradientPicture(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.set(x, y, gradientColor(x, y, width, height));
    return picture;
}

std::vector<std::uint8_t> makeJpeg(const Bitmap& picture, JpegOptions options) {
    return compress(picture.width(), picture.height(), options,
                    [&](int y, Color* row) { std::copy_n(picture.row(y), picture.width(), row); });
}

std::vector<std::uint8_t> makeGradientJpeg(int width, int height, JpegOptions options) {
    return compress(width, height, options, [&](int y, Color* row) {
        for (int x = 0; x < width; ++x)
            row[x] = gradientColor(x, y, width, height);
    });
}

std::vector<std::uint8_t> withDeclaredSize(std::vector<std::uint8_t> jpeg, int width, int height) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        // A frame header: marker, length, precision, then height and width, big-endian.
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            // The marker takes 2 bytes, the length 2 and the precision 1, so the height starts at
            // i + 5. A width of 7360 is 0x1CC0 and is stored as 0x1C, 0xC0; each size has 16 bits,
            // so 65535 is the most that fits. The compressed data stays as it was.
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
            return jpeg;
        }
    }
    throw std::logic_error("no frame header");
}

Bitmap plainDecode(const std::vector<std::uint8_t>& jpeg, int rows) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // jpeg_read_header picks a default output colour space, so RGB has to be set after it and
    // before decoding starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Bitmap picture(static_cast<int>(info.output_width),
                   std::min(static_cast<int>(info.output_height), rows));
    std::vector<JSAMPLE> row(info.output_width * 3);
    while (static_cast<int>(info.output_scanline) < picture.height()) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW into[] = {row.data()};
        jpeg_read_scanlines(&info, into, 1);
        for (int x = 0; x < picture.width(); ++x)
            picture.set(x, y, rgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]));
    }
    // Rows may be left unread when `rows` is below the height. jpeg_finish_decompress treats that
    // as an error, while aborting does not.
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

int largestDifference(const Bitmap& a, const Bitmap& b) {
    if (a.size() != b.size())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.at(x, y);
            const Color q = b.at(x, y);
            largest =
                std::max({largest, std::abs(redOf(p) - redOf(q)), std::abs(greenOf(p) - greenOf(q)),
                          std::abs(blueOf(p) - blueOf(q))});
        }
    return largest;
}

std::string pictureErrorOf(const std::function<void()>& action) {
    try {
        // An exception of another type is not caught here and fails the calling test.
        action();
    } catch (const game::Exception& error) {
        return error.message();
    }
    return {};
}

void writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps bytes that equal a newline from being translated on platforms that do so.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pellora::ui::test_support
