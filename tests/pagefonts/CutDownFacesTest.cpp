// The web page draws its text from faces cut down to the characters the game can show; it must
// draw them exactly as the desktop draws them from the full faces, at every size the game's
// texts take at any density.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {
namespace {

struct FacePair {
    const char* full;
    const char* cutDown;
    const char* family;
};

const FacePair Faces[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "PelloraSans-Regular.ttf",
     "Pellora Sans"},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "PelloraSans-Bold.ttf",
     "Pellora Sans"},
    {"/usr/share/fonts/truetype/lato/Lato-Black.ttf", "PelloraBlack-Regular.ttf", "Pellora Black"},
};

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
    for (const FacePair& pair : Faces) {
        const auto full = openFace(pair.full);
        const auto cutDown = openFace(std::string(PELLORA_PAGE_FONTS_DIR) + "/" + pair.cutDown);
        for (int em = 6; em <= 100; ++em) {
            const FreeTypeFont wanted(full, em, false);
            const FreeTypeFont got(cutDown, em, false);
            ASSERT_EQ(got.lineHeight(), wanted.lineHeight()) << pair.cutDown << " at " << em;
            for (char c = ' '; c <= '~'; ++c) {
                const std::string text(1, c);
                ASSERT_EQ(got.measure(text).width, wanted.measure(text).width)
                    << pair.cutDown << " '" << c << "' at " << em;
                ASSERT_TRUE(drawn(got, text) == drawn(wanted, text))
                    << pair.cutDown << " '" << c << "' at " << em;
            }
        }
    }
}

// The faces' licence reserves their names for the original fonts.
TEST(CutDownFacesTest, CarryANameOfTheirOwn) {
    for (const FacePair& pair : Faces) {
        const FreeTypeFont font(openFace(std::string(PELLORA_PAGE_FONTS_DIR) + "/" + pair.cutDown),
                                12, false);
        EXPECT_EQ(font.familyName(), pair.family);
    }
}

}  // namespace
}  // namespace pellora::ui
