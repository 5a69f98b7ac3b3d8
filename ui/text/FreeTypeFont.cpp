/*
 * Loads scalable faces through FreeType, renders their glyphs to coverage bitmaps and paints text
 * from these. A font holds its face and a face its library by shared pointer, so FreeType's
 * objects are released in the order size, face, library. Measuring and drawing take their advances
 * from the same glyph cache, so a drawn text moves the pen by exactly its measured width.
 */
#include "ui/text/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "ui/gfx/Painter.h"

namespace pellora::ui {

FreeTypeLibrary::FreeTypeLibrary() {
    if (FT_Init_FreeType(&library_) != 0)
        throw std::runtime_error("Cannot start FreeType");
}

FreeTypeLibrary::~FreeTypeLibrary() {
    FT_Done_FreeType(library_);
}

namespace {

// Ascent and descent in whole pixels at `emPixels`: from the OS/2 table's Windows values where
// the face has them, else from the face's own ascender and descender.
std::pair<int, int> lineMetrics(FT_Face face, int emPixels) {
    const double scale = static_cast<double>(emPixels) / face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF; a table with both values zero would
    // give lines of no height.
    const bool windowsMetrics = os2 != nullptr && os2->version != 0xFFFF &&
                                (os2->usWinAscent != 0 || os2->usWinDescent != 0);
    const double ascent = windowsMetrics ? os2->usWinAscent : face->ascender;
    // FreeType's descender is negative below the baseline, while the Windows value is positive.
    // With 2048 units per em at 12 pixels, an ascent of 1854 gives 10.86, rounded to 11, and a
    // descent of 434 gives 2.54, rounded to 3: a line of 14.
    const double descent = windowsMetrics ? os2->usWinDescent : -face->descender;
    return {static_cast<int>(std::lround(ascent * scale)),
            static_cast<int>(std::lround(descent * scale))};
}

}  // namespace

FreeTypeFace::FreeTypeFace(std::shared_ptr<const FreeTypeLibrary> library, const std::string& file,
                           int faceIndex)
    : library_(std::move(library)), file_(file) {
#ifdef _WIN32
    // FreeType opens files on Windows by their names in the ANSI code page, which cannot name
    // every folder: the face is read from memory, the file read through its UTF-16 name.
    std::ifstream in(std::filesystem::path(std::u8string(file.begin(), file.end())),
                     std::ios::binary);
    if (in)
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // FreeType does not copy the buffer, so the bytes stay in a member for as long as the face is
    // open.
    if (bytes_.empty() ||
        FT_New_Memory_Face(library_->handle(), bytes_.data(), static_cast<FT_Long>(bytes_.size()),
                           faceIndex, &face_) != 0)
        throw std::runtime_error("Cannot load the font file " + file);
#else
    if (FT_New_Face(library_->handle(), file.c_str(), faceIndex, &face_) != 0)
        throw std::runtime_error("Cannot load the font file " + file);
#endif
    if (!FT_IS_SCALABLE(face_)) {
        // The destructor does not run for a constructor that throws, so the face is closed by
        // hand.
        FT_Done_Face(face_);
        throw std::runtime_error("Cannot scale the font file " + file);
    }
}

FreeTypeFace::~FreeTypeFace() {
    FT_Done_Face(face_);
}

FreeTypeFont::FreeTypeFont(std::shared_ptr<const FreeTypeFace> face, int emPixels, bool embolden)
    : face_(std::move(face)), embolden_(embolden) {
    const FT_Face handle = face_->handle();
    if (FT_New_Size(handle, &size_) != 0)
        throw std::runtime_error("Cannot scale the font file " + face_->file());
    // FT_Set_Pixel_Sizes changes the face's active size, so the new one is activated first;
    // otherwise another font sharing the face would be rescaled. Heights below 1 are raised to 1.
    if (FT_Activate_Size(size_) != 0 || FT_Set_Pixel_Sizes(handle, 0, std::max(emPixels, 1)) != 0) {
        FT_Done_Size(size_);
        throw std::runtime_error("Cannot scale the font file " + face_->file());
    }
    std::tie(ascent_, descent_) = lineMetrics(handle, std::max(emPixels, 1));
    if (handle->family_name != nullptr)
        familyName_ = handle->family_name;
}

FreeTypeFont::~FreeTypeFont() {
    FT_Done_Size(size_);
}

// Gives the cached glyph, rendering it on first use. A glyph that fails to load is cached as well,
// with no advance and no coverage, so it is not tried again. The reference survives later
// insertions, because an unordered_map does not move its elements.
const FreeTypeFont::Glyph& FreeTypeFont::glyph(char32_t codePoint) const {
    if (auto found = glyphs_.find(codePoint); found != glyphs_.end())
        return found->second;
    Glyph g;
    // The face is shared by every size made from it; this one is loaded at its own.
    const FT_Face face = face_->handle();
    if (FT_Activate_Size(size_) == 0 && FT_Load_Char(face, codePoint, FT_LOAD_DEFAULT) == 0) {
        FT_GlyphSlot slot = face->glyph;
        // Emboldening alters both outline and advance, so it comes before the advance is read and
        // the glyph rendered.
        if (embolden_)
            FT_GlyphSlot_Embolden(slot);
        // Advances are in 1/64 pixel, rounded here to the nearest whole one: 480 (7.5 pixels)
        // gives 512 >> 6 = 8.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bitmap = slot->bitmap;
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.width = static_cast<int>(bitmap.width);
            g.height = static_cast<int>(bitmap.rows);
            g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
            for (int y = 0; y < g.height; ++y) {
                // Bitmap rows lie `pitch` bytes apart, which can differ from the width; the copy
                // is packed tightly, so drawing passes the width as its stride.
                const unsigned char* row =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                std::copy(row, row + g.width,
                          g.coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.width);
            }
        }
    }
    return glyphs_.emplace(codePoint, std::move(g)).first->second;
}

Size FreeTypeFont::measure(std::string_view text) const {
    int width = 0;
    for (const char32_t c : decodeUtf8(text))
        width += glyph(c).advance;
    return {width, lineHeight()};
}

void FreeTypeFont::draw(Painter& painter, Point topLeft, std::string_view text, Color color) const {
    int penX = topLeft.x;
    const int baseline = topLeft.y + ascent_;
    for (const char32_t c : decodeUtf8(text)) {
        const Glyph& g = glyph(c);
        // A space has no coverage but still moves the pen.
        if (!g.coverage.empty()) {
            // With the line's top at 20, an ascent of 11 and a glyph top of 9, the baseline is 31
            // and the first row lands at 22.
            painter.blendCoverage({penX + g.left, baseline - g.top}, {g.width, g.height},
                                  g.coverage.data(), g.width, color);
        }
        penX += g.advance;
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = 0;
        // The lead byte gives the number of continuation bytes and the top bits of the code; -1
        // marks a byte that cannot lead, a stray continuation byte or 0xF8 and above.
        char32_t code = byte;
        if (byte >= 0xF0 && byte < 0xF8) {
            extra = 3;
            code = byte & 0x07;
        } else if (byte >= 0xE0) {
            extra = byte < 0xF0 ? 2 : -1;
            code = byte & 0x0F;
        } else if (byte >= 0xC0) {
            extra = 1;
            code = byte & 0x1F;
        } else if (byte >= 0x80) {
            extra = -1;
        }
        // A sequence cut off by the end of the text is malformed, and this check keeps the loop
        // from reading past it.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29
            // = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so decoding resumes at the next: C3 41 gives U+FFFD and
            // then 'A'.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace pellora::ui
