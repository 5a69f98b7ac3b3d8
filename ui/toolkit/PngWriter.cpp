/*
 * Saves a bitmap as a PNG through libpng. writePng unpacks the colours into a byte buffer with a
 * table of row pointers before it opens the file, then passes the table to encode. Failures to
 * open, encode or close end in failed(), which removes the file and throws.
 */
#include "ui/toolkit/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellora::ui {

namespace {

// Drops the result of fclose, so this serves only the error paths; writePng closes the file itself
// when encoding succeeded.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void failed(const std::filesystem::path& file, const std::string& why) {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing and hiding the real reason.
    std::filesystem::remove(file, ignored);
    throw std::runtime_error("Cannot write " + file.string() + ": " + why);
}

// libpng reports errors through longjmp; keep that inside one plain function with no objects
// that need destroying between setjmp and the calls that may jump.
bool encode(std::FILE* out, const Bitmap& bitmap, std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns zero at first; an error in a later libpng call comes back here with a nonzero
    // value, so one branch cleans up for both cases. png and info are not assigned after setjmp,
    // so their values still hold after the jump.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width()),
                 static_cast<png_uint_32>(bitmap.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (bitmap.empty())
        throw std::runtime_error("Cannot write an empty picture to " + file.string());
    const auto width = static_cast<std::size_t>(bitmap.width());
    // Three bytes per pixel without padding: at width 5, row 2 starts at byte 30. rows points into
    // this buffer, so it must not be resized before encode returns.
    std::vector<png_byte> pixels(width * 3 * static_cast<std::size_t>(bitmap.height()));
    std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        png_bytep row = pixels.data() + static_cast<std::size_t>(y) * width * 3;
        rows[static_cast<std::size_t>(y)] = row;
        for (int x = 0; x < bitmap.width(); ++x) {
            const Color c = bitmap.at(x, y);
            row[x * 3] = static_cast<png_byte>(redOf(c));
            row[x * 3 + 1] = static_cast<png_byte>(greenOf(c));
            row[x * 3 + 2] = static_cast<png_byte>(blueOf(c));
        }
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out)
        failed(file, "cannot open it");
    if (!encode(out.get(), bitmap, rows))
        failed(file, "encoding failed");
    // Buffered data may reach the disk only now, so a full disk can first show here. release()
    // keeps the unique_ptr from closing the file a second time.
    if (std::fclose(out.release()) != 0)
        failed(file, "closing failed");
}

}  // namespace pellora::ui
