/*
 * Turns bitmaps into JPEG bytes in memory or PNG files on disk, and writes raw byte buffers to
 * files. The two codec routines do the work in C style, because libjpeg and libpng leave them by
 * longjmp on an error; they report success as a bool. The public functions around them own the
 * buffers and files, and turn a false result into an exception.
 */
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

// Drops the result of fclose, so the writers flush and check for themselves before the handle goes
// away.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// An existing file is truncated as soon as this succeeds. Binary mode keeps bytes equal to a
// newline from being translated on Windows.
File openForWriting(const std::filesystem::path& path) {
    File file(std::fopen(path.string().c_str(), "wb"));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    return file;
}

// Three bytes a pixel in R, G, B order without padding: pixel x = 2 fills bytes 6, 7 and 8.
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
    // Must stay the first member: jumpOut casts libjpeg's pointer to it back to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Stands in for libjpeg's default error_exit, which would end the process. libjpeg requires that
// this handler does not return.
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
    // Comes after the jump target is set, since creating the compressor can already report an
    // error.
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Chooses its settings from in_color_space, so that is filled in first; it also resets the
    // quality, so jpeg_set_quality follows it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const int width = picture.width();
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop. The one row
    // buffer is refilled for each line.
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

// libpng reports its errors by longjmp: kept free of objects with destructors.
bool encodePng(std::FILE* out, const ui::Bitmap& picture, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // The null test comes first, so png_jmpbuf is never applied to a null png: info is null as
    // well in that case.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
                 static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const ui::Bitmap& picture, int quality) {
    std::vector<std::uint8_t> rowBuffer(static_cast<std::size_t>(picture.width()) * 3);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok = compress(picture, quality, &out, &size, rowBuffer.data());
    // libjpeg allocates the buffer with malloc, hence free. Owning it before the copy into the
    // vector releases it even if that copy throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(out, &std::free);
    if (!ok)
        throw std::runtime_error("JPEG encoding failed");
    return {out, out + size};
}

// Emptiness is checked before the file is opened, so an empty picture leaves an existing file
// untouched.
void writePng(const ui::Bitmap& picture, const std::filesystem::path& file) {
    if (picture.empty())
        throw std::runtime_error("cannot write an empty picture to " + file.string());
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < picture.height(); ++y)
        rows.push_back(rgbRow(picture, y));
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    bool written = false;
    {
        // The inner block closes the file before the removal below, as Windows generally refuses
        // to delete an open file.
        const File out = openForWriting(file);
        written = encodePng(out.get(), picture, rowPointers.data());
        // Flushing brings out errors that buffering has hidden so far, such as a full disk.
        written = std::fflush(out.get()) == 0 && written;
    }
    if (!written) {
        // A half-written picture would pass for a whole one to whoever looks at it next.
        std::error_code ignored;
        // The error_code overload does not throw on a failed removal, so the caller still gets the
        // PNG error.
        std::filesystem::remove(file, ignored);
        throw std::runtime_error("cannot write PNG " + file.string());
    }
}

// Empty `bytes` give an empty file: fwrite returns 0, which matches the size.
void writeFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    const File file = openForWriting(path);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pellora::assets
