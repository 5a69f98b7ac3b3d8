#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/text/Font.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;

namespace pellora::ui {

// The FreeType library handle, shared by every face made from it.
class FreeTypeLibrary {
  public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library handle() const { return library_; }

  private:
    FT_Library library_ = nullptr;
};

// One face of a font file, opened once and shared by every size drawn from it. FreeType maps the
// file and reads its tables where they lie: the pages are the system's cache of the file, shared
// with every program that shows the same font, rather than copies in the game's own memory.
class FreeTypeFace {
  public:
    // Throws std::runtime_error when the file cannot be loaded as a scalable face.
    FreeTypeFace(std::shared_ptr<const FreeTypeLibrary> library, const std::string& file,
                 int faceIndex);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    FT_Face handle() const { return face_; }
    const std::string& file() const { return file_; }

  private:
    std::shared_ptr<const FreeTypeLibrary> library_;
    std::string file_;
    // The file's bytes, where the face is read from memory rather than mapped.
    std::vector<unsigned char> bytes_;
    FT_Face face_ = nullptr;
};

// A face at one em size in pixels, with greyscale antialiased glyphs cached as they are first
// drawn. The line height is the rounded ascent plus the rounded descent of the face's Windows
// metrics, which is how the desktop we copy measures a line.
class FreeTypeFont final : public Font {
  public:
    // Throws std::runtime_error when the face cannot be scaled to that size.
    FreeTypeFont(std::shared_ptr<const FreeTypeFace> face, int emPixels, bool embolden);
    ~FreeTypeFont() override;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    Size measure(std::string_view text) const override;
    int lineHeight() const override { return ascent_ + descent_; }
    void draw(Painter& painter, Point topLeft, std::string_view text, Color color) const override;

    const std::string& familyName() const { return familyName_; }

  private:
    struct Glyph {
        int advance = 0;
        int left = 0;  // from the pen position to the first coverage column
        int top = 0;   // from the baseline up to the first coverage row
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };
    const Glyph& glyph(char32_t codePoint) const;

    std::shared_ptr<const FreeTypeFace> face_;
    FT_Size size_ = nullptr;
    bool embolden_ = false;
    int ascent_ = 0;
    int descent_ = 0;
    std::string familyName_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace pellora::ui
