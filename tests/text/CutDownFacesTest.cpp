// The web page draws its text from faces cut down to the characters the game can show; it must
// draw them exactly as the desktop draws them from the full faces, at every size the game's
// texts take at any density.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/text/FontFaces.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {
namespace {

const FontFolder FullFaces{std::string(packagedFontFolder())};
const FontFolder CutDownFaces{PELLORA_PAGE_FONTS_DIR, FontFolder::Files::CutDown};

std::shared_ptr<const FreeTypeFace> openFace(const std::string& file) {
    static const auto library = std::make_shared<const FreeTypeLibrary>();
    return std::make_shared<const FreeTypeFace>(library, file, 0);
}

Bitmap drawn(const FreeTypeFont& font, const std::string& text) {
    const Size size = font.measure(text);
    Bitmap canvas(size.width + font.lineHeight(), size.height, colors::White);
    Painter painter(canvas);
    font.draw(painter, {font.lineHeight() / 2, 0}, text, colors::Black);
    return canvas;
}

// From 6 pixels (the smallest caption at a low density) to 100 (the title at three times).
TEST(CutDownFacesTest, DrawEveryShownCharacterAsTheFullFaceAtEverySize) {
    for (const FontFace& face : fontFaces()) {
        const auto full = openFace(FullFaces.file(face).path);
        const auto cutDown = openFace(CutDownFaces.file(face).path);
        for (int em = 6; em <= 100; ++em) {
            const FreeTypeFont wanted(full, em, false);
            const FreeTypeFont got(cutDown, em, false);
            ASSERT_EQ(got.lineHeight(), wanted.lineHeight()) << face.cutDownFile << " at " << em;
            for (char c = ' '; c <= '~'; ++c) {
                const std::string text(1, c);
                ASSERT_EQ(got.measure(text).width, wanted.measure(text).width)
                    << face.cutDownFile << " '" << c << "' at " << em;
                ASSERT_TRUE(drawn(got, text) == drawn(wanted, text))
                    << face.cutDownFile << " '" << c << "' at " << em;
            }
        }
    }
}

// The faces' licence reserves their names for the original fonts.
TEST(CutDownFacesTest, CarryANameOfTheirOwn) {
    for (const FontFace& face : fontFaces()) {
        const FreeTypeFont font(openFace(CutDownFaces.file(face).path), 12, false);
        EXPECT_EQ(font.familyName(), face.cutDownFamily);
    }
}

}  // namespace
}  // namespace pellora::ui
