/*
 * Checks the step from a wanted family, size and weight to a face file, and then the provider
 * built on that step. The first tests compare paths and choices, while the provider tests need the
 * faces opened or the failure to open them. The same table entry leads to different file names,
 * depending on whether the folder holds packaged or cut-down files.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/text/FontFaceProvider.h"
#include "ui/text/FontFaces.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {
namespace {

const std::string Packaged(packagedFontFolder());

// A family outside the table gives an empty path, so a lost entry shows up as a failed comparison
// and not as a null dereference.
std::string fileOf(const FontSpec& spec) {
    const FontFace* face = tableFace(spec);
    return face ? FontFolder{Packaged}.file(*face).path : "";
}

TEST(FontFacesTest, ArialIsLiberationSansAndArialBlackIsLatoBlackAtAnyWeight) {
    EXPECT_EQ(fileOf({"Arial", 12, false}), Packaged + "/liberation2/LiberationSans-Regular.ttf");
    EXPECT_EQ(fileOf({"Arial", 12, true}), Packaged + "/liberation2/LiberationSans-Bold.ttf");
    EXPECT_EQ(fileOf({"Arial Black", 32, false}), Packaged + "/lato/Lato-Black.ttf");
    EXPECT_EQ(fileOf({"Arial Black", 32, true}), Packaged + "/lato/Lato-Black.ttf");
    EXPECT_EQ(tableFace({"sans-serif", 12}), nullptr);
}

TEST(FontFacesTest, TheCutDownFolderHoldsThePagesNamesOfTheSameFaces) {
    const FontFolder page{"/page/fonts", FontFolder::Files::CutDown};
    EXPECT_EQ(page.file(*tableFace({"Arial", 12, true})).path, "/page/fonts/PelloraSans-Bold.ttf");
    EXPECT_EQ(page.file(*tableFace({"Arial Black", 32})).path,
              "/page/fonts/PelloraBlack-Regular.ttf");
}

// The plainest face of the asked weight first; a regular face stands in for bold drawn bold.
TEST(FontFacesTest, FallbacksPutTheAskedWeightFirst) {
    const std::string sans = Packaged + "/liberation2/LiberationSans-";
    const std::string black = Packaged + "/lato/Lato-Black.ttf";
    EXPECT_EQ(fallbackFaces(FontFolder{Packaged}, false),
              (std::vector<FontChoice>{{sans + "Regular.ttf"}, {sans + "Bold.ttf"}, {black}}));
    // Only the regular file carries the flag for drawing it bold; the bold file and Lato Black are
    // taken as they are.
    EXPECT_EQ(
        fallbackFaces(FontFolder{Packaged}, true),
        (std::vector<FontChoice>{{sans + "Bold.ttf"}, {sans + "Regular.ttf", 0, true}, {black}}));
}

// Without a lookup (the page), every family the table does not hold is its plainest face.
TEST(FontFaceProviderTest, WithoutALookupEveryOtherFamilyIsThePlainestFace) {
    FontFaceProvider fonts(FontFolder{PELLORA_PAGE_FONTS_DIR, FontFolder::Files::CutDown});
    EXPECT_EQ(fonts.freeTypeFont({"Arial Black", 32})->familyName(), "Pellora Black");
    const auto sans = fonts.freeTypeFont({"sans-serif", 12});
    EXPECT_EQ(sans->familyName(), "Pellora Sans");
    // Both weights are asked of a family the table lacks, so the wider text shows that the
    // fallback keeps the weight.
    EXPECT_GT(fonts.font({"sans-serif", 12, true})->measure("OK").width, sans->measure("OK").width);
}

TEST(FontFaceProviderTest, AFolderWithoutTheFacesFindsNoFont) {
    FontFaceProvider fonts(FontFolder{testing::TempDir() + "no-fonts-here"});
    // The provider itself is built without an error; the throw belongs to the first request for a
    // font.
    EXPECT_THROW(fonts.font({"Arial", 12}), std::runtime_error);
}

}  // namespace
}  // namespace pellora::ui
