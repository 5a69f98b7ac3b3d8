#include "assets/ImageFiles.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

// clang-format off
#include <jpeglib.h>
#include <png.h>
// clang-format on

namespace pellora::assets {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openForWriting(const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path);
    return file;
}

std::vector<std::uint8_t> rgbRow(const ui::Bitmap& picture, int y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width()) * 3);
    for (int x = 0; x < picture.width(); ++x) {
        const ui::Color c = picture.at(x, y);
        row[static_cast<std::size_t>(x) * 3] = static_cast<std::uint8_t>(ui::redOf(c));
        row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(ui::greenOf(c));
        row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(ui::blueOf(c));
    }
    return row;
}

struct JpegTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegTrap*>(info->err)->jump, 1);
}

// Kept free of objects with destructors, since a libjpeg error leaves it by longjmp.
// Returns false when libjpeg failed; `out` and `size` then hold nothing to free.
bool compress(const ui::Bitmap& picture, int quality, unsigned char** out, unsigned long* size,
              std::uint8_t* rowBuffer) {
    jpeg_compress_struct info;
    JpegTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpOut;
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const int width = picture.width();
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            const ui::Color c = picture.at(x, y);
            rowBuffer[x * 3] = static_cast<std::uint8_t>(ui::redOf(c));
            rowBuffer[x * 3 + 1] = static_cast<std::uint8_t>(ui::greenOf(c));
            rowBuffer[x * 3 + 2] = static_cast<std::uint8_t>(ui::blueOf(c));
        }
        JSAMPROW row = rowBuffer;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const ui::Bitmap& picture, int quality) {
    std::vector<std::uint8_t> rowBuffer(static_cast<std::size_t>(picture.width()) * 3);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = compress(picture, quality, &out, &size, rowBuffer.data());
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(out, &std::free);
    if (!ok)
        throw std::runtime_error("JPEG encoding failed");
    return {out, out + size};
}

void writePng(const ui::Bitmap& picture, const std::string& path) {
    const File file = openForWriting(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const auto destroy = [&] { png_destroy_write_struct(&png, &info); };
    if (!info) {
        destroy();
        throw std::runtime_error("cannot start PNG for " + path);
    }
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < picture.height(); ++y)
        rows.push_back(rgbRow(picture, y));
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    // libpng reports its errors by longjmp; nothing below owns anything that needs unwinding.
    if (setjmp(png_jmpbuf(png))) {
        destroy();
        throw std::runtime_error("cannot write PNG " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    destroy();
}

void writeFile(const std::vector<std::uint8_t>& bytes, const std::string& path) {
    const File file = openForWriting(path);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace pellora::assets
