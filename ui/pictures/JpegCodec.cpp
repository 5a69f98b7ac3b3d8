#include "ui/pictures/JpegCodec.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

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
// A progressive picture keeps all its coefficients in memory while it decodes; beyond this
// the decoder gives up instead of claiming the machine's memory.
constexpr long MaxDecoderMemory = 512L << 20;

void limitScans(j_common_ptr common) {
    const auto info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > MaxScans)
        ERREXIT(common, JERR_BAD_PROGRESSION);
}

void readSource(jpeg_decompress_struct& info, std::span<const std::uint8_t> stream) {
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(&info, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&info, TRUE);
}

// The decoder's colour space whose four bytes per pixel lie in memory as a Color does.
constexpr J_COLOR_SPACE NativePixelOrder =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

Color pixelFrom(const JSAMPLE* sample, int components) {
    switch (components) {
        case 1:
            return rgb(sample[0], sample[0], sample[0]);
        case 4: {
            // CMYK as Adobe writes it, inverted: full ink is 0.
            const int k = sample[3];
            return rgb(sample[0] * k / 255, sample[1] * k / 255, sample[2] * k / 255);
        }
        default:
            return rgb(sample[0], sample[1], sample[2]);
    }
}

}  // namespace

JpegResult readJpegHeader(std::span<const std::uint8_t> stream, JpegHeader& header) {
    jpeg_decompress_struct info;
    ErrorTrap trap;
    prepare(info, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    readSource(info, stream);
    header.width = static_cast<int>(info.image_width);
    header.height = static_cast<int>(info.image_height);
    header.components = info.num_components;
    header.progressive = jpeg_has_multiple_scans(&info) != 0;
    jpeg_destroy_decompress(&info);
    return 0;
}

JpegResult decodeJpeg(std::span<const std::uint8_t> stream, Bitmap& target) {
    jpeg_decompress_struct info;
    ErrorTrap trap;
    prepare(info, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return trap.manager.msg_code;
    }
    jpeg_progress_mgr progress{};
    progress.progress_monitor = limitScans;
    readSource(info, stream);
    info.progress = &progress;
    // Colour pictures decode straight into the bitmap's 32-bit pixels, which is the bulk of
    // the work; the spare byte is cleared afterwards.
    const bool direct = info.num_components == 3;
    if (direct)
        info.out_color_space = NativePixelOrder;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) != target.width() ||
        static_cast<int>(info.output_height) != target.height())
        ERREXIT(&info, JERR_IMAGE_TOO_BIG);  // the bitmap cannot hold it
    const int components = info.output_components;
    const int width = target.width();
    JSAMPARRAY row = direct ? nullptr
                            : (*info.mem->alloc_sarray)(
                                  reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                  info.output_width * static_cast<JDIMENSION>(components), 1);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        Color* out = target.row(y);
        if (direct) {
            JSAMPROW into = reinterpret_cast<JSAMPROW>(out);
            if (jpeg_read_scanlines(&info, &into, 1) != 1)
                break;
            for (int x = 0; x < width; ++x)
                out[x] &= 0x00FFFFFF;
        } else {
            if (jpeg_read_scanlines(&info, row, 1) != 1)
                break;
            for (int x = 0; x < width; ++x)
                out[x] = pixelFrom(row[0] + x * components, components);
        }
    }
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

}  // namespace pellora::ui
