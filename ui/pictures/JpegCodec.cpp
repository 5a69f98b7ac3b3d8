#include "ui/pictures/JpegCodec.h"

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "ui/pictures/DecodeBreaks.h"

namespace pellora::ui {
namespace {

// libjpeg leaves by longjmp on an error. The functions that call it therefore hold no object
// with a destructor, and everything they allocate comes from libjpeg's own pools, which
// jpeg_destroy_decompress frees on every path.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Warnings and trace messages are not shown anywhere.
void stayQuiet(j_common_ptr, int) {}

void prepare(jpeg_decompress_struct& info, ErrorTrap& trap) {
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leave;
    trap.manager.emit_message = stayQuiet;
}

// A hostile progressive file can hold thousands of scans, each one a pass over the whole
// picture; real encoders write about ten.
constexpr int MaxScans = 500;

// The decoder's progress report, extended by what the breaks need. libjpeg hands the monitor
// the address of `base`, which is the first member.
struct WatchedProgress {
    jpeg_progress_mgr base{};
    std::chrono::steady_clock::time_point nextBreak;
};

// Called by the decoder every few rows and at every scan.
void watchProgress(j_common_ptr common) {
    const auto info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > MaxScans)
        ERREXIT(common, JERR_BAD_PROGRESSION);
    const DecodeBreaks& breaks = decodeBreaks();
    if (!breaks.answerWindowSystem)
        return;
    auto& progress = *reinterpret_cast<WatchedProgress*>(info->progress);
    const auto now = std::chrono::steady_clock::now();
    if (now < progress.nextBreak)
        return;
    progress.nextBreak = now + breaks.apart;
    if (!breaks.answerWindowSystem())
        ERREXIT(common, DecodeStopped);
}

// What the decoder shows where data is missing.
constexpr std::uint8_t MissingDataGrey = 128;

// The decoder's colour space whose three bytes a pixel lie in memory as an RgbBitmap keeps them.
constexpr J_COLOR_SPACE BitmapPixelOrder = JCS_EXT_BGR;

// Reads the header and sets the decoder up for the top `shownRows` rows: colour and grey
// pictures decode straight into the bitmap's rows, which is the bulk of the work, and the
// decoder's memory is what the budget leaves beside the bitmap of those rows. Beyond it the
// decoder would need a backing store, which it does not have.
void setUp(jpeg_decompress_struct& info, std::span<const std::uint8_t> stream, int shownRows) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&info, TRUE);
    const long rows = std::min(static_cast<long>(info.image_height), static_cast<long>(shownRows));
    const long bitmapBytes = static_cast<long>(info.image_width) * rows * RgbBitmap::BytesPerPixel;
    if (bitmapBytes >= DecodeMemoryBudget)
        ERREXIT(&info, JERR_NO_BACKING_STORE);
    info.mem->max_memory_to_use = DecodeMemoryBudget - bitmapBytes;
    if (info.num_components == 3 || info.num_components == 1)
        info.out_color_space = BitmapPixelOrder;
}

// A pixel of a picture the decoder cannot give in the bitmap's order.
void convertPixel(const JSAMPLE* sample, int components, std::uint8_t* to) {
    int red = sample[0];
    int green = sample[1];
    int blue = sample[2];
    if (components == 4) {
        // CMYK as Adobe writes it, inverted: full ink is 0.
        const int k = sample[3];
        red = red * k / 255;
        green = green * k / 255;
        blue = blue * k / 255;
    }
    to[0] = static_cast<std::uint8_t>(blue);
    to[1] = static_cast<std::uint8_t>(green);
    to[2] = static_cast<std::uint8_t>(red);
}

}  // namespace

JpegResult readJpegHeader(std::span<const std::uint8_t> stream, int shownRows, JpegHeader& header) {
    jpeg_decompress_struct info;
    ErrorTrap trap;
    prepare(info, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    setUp(info, stream, shownRows);
    header.width = static_cast<int>(info.image_width);
    header.height = static_cast<int>(info.image_height);
    header.components = info.num_components;
    header.progressive = jpeg_has_multiple_scans(&info) != 0;
    // A progressive picture would read all its scans as it starts; in buffered-image mode the
    // start stops once its buffers are claimed.
    info.buffered_image = jpeg_has_multiple_scans(&info);
    jpeg_start_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

JpegResult decodeJpeg(std::span<const std::uint8_t> stream, RgbBitmap& target) {
    jpeg_decompress_struct info;
    ErrorTrap trap;
    prepare(info, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    WatchedProgress progress;
    progress.base.progress_monitor = watchProgress;
    progress.nextBreak = std::chrono::steady_clock::now() + decodeBreaks().firstAfter;
    setUp(info, stream, target.height());
    info.progress = &progress.base;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) < target.width() ||
        static_cast<int>(info.output_height) < target.height())
        ERREXIT(&info, JERR_IMAGE_TOO_BIG);  // the bitmap does not fit the picture
    // Columns right of the bitmap's are left out, but for a margin: the decoder smooths each
    // pixel's colour with its neighbours', so the last columns kept come out as a whole
    // decoding gives them.
    constexpr int CropMargin = 16;
    if (static_cast<int>(info.output_width) > target.width() + CropMargin) {
        JDIMENSION left = 0;
        auto decodedWidth = static_cast<JDIMENSION>(target.width() + CropMargin);
        jpeg_crop_scanline(&info, &left, &decodedWidth);
    }
    const int width = target.width();
    const bool sameOrder = info.out_color_space == BitmapPixelOrder;
    const bool direct = sameOrder && static_cast<int>(info.output_width) == width;
    const int components = info.output_components;
    // Other pictures come out a row at a time into this one, converted into the bitmap from it.
    const JSAMPARRAY row = direct ? nullptr
                                  : (*info.mem->alloc_sarray)(
                                        reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                        info.output_width * static_cast<JDIMENSION>(components), 1);
    while (static_cast<int>(info.output_scanline) < target.height()) {
        std::uint8_t* out = target.row(static_cast<int>(info.output_scanline));
        JSAMPROW into = direct ? out : row[0];
        if (jpeg_read_scanlines(&info, &into, 1) != 1)
            break;
        if (sameOrder && !direct) {
            std::copy_n(row[0], static_cast<std::size_t>(width) * RgbBitmap::BytesPerPixel, out);
        } else if (!direct) {
            for (int x = 0; x < width; ++x)
                convertPixel(row[0] + x * components, components,
                             out + x * RgbBitmap::BytesPerPixel);
        }
    }
    for (int y = static_cast<int>(info.output_scanline); y < target.height(); ++y)
        std::fill_n(target.row(y), static_cast<std::size_t>(width) * RgbBitmap::BytesPerPixel,
                    MissingDataGrey);
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

}  // namespace pellora::ui
