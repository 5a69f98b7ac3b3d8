/*
 * Tests the way from a font request to drawn pixels with real font files: the provider picks and
 * shares fonts, faces are opened or refused, and the text drawn is measured and read back from a
 * bitmap. Most provider tests use one shared provider, while those that watch or disturb the
 * system lookup build their own with a callback. The exact widths and heights hold for the
 * packaged faces, so the tests need those font packages installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TableFonts.h"
#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Painter.h"
#include "ui/text/FontFaceProvider.h"
#include "ui/text/FontFaces.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {
namespace {

constexpr const char* MessageFamily = test_support::DesktopMessageFamily;

// Made at the first call and kept for the whole run, so a font opened by one test can be handed to
// the next.
FontFaceProvider& fonts() {
    static FontFaceProvider provider = test_support::tableFonts();
    return provider;
}

TEST(FontFaceProviderTest, ArialResolvesToItsMetricTwin) {
    const auto arial = fonts().freeTypeFont({"Arial", 12});
    EXPECT_EQ(arial->familyName(), "Liberation Sans");
    // Widths as the layout's self-sizing labels measured them.
    EXPECT_EQ(arial->measure("unlocked levels:").width, 88);
    // Widths of this kind fix the layout of the labels: a face with other metrics would move
    // everything placed after them.
    EXPECT_EQ(fonts().font({"Arial", 15})->measure("1000").width, 32);
    EXPECT_EQ(fonts().font({"Arial", 15})->measure("1").width, 8);
}

TEST(FontFaceProviderTest, ArialBlackTakesABlackWeightSans) {
    const auto black = fonts().freeTypeFont({"Arial Black", 32});
    EXPECT_EQ(black->familyName(), "Lato");
    const auto regular = fonts().font({"Arial", 32});
    EXPECT_GT(black->measure("Pellora").width, 0);
    // Had the request fallen back to the regular sans, both texts would be equally wide.
    EXPECT_NE(black->measure("Pellora").width, regular->measure("Pellora").width);
}

TEST(FontFaceProviderTest, LineHeightIsRoundedAscentPlusDescent) {
    struct Case {
        int em;
        int lineHeight;
    };
    // The height of a measured line belongs to the font and not to the letters' ink: em 12 gives
    // 14, em 21 gives 23.
    for (const Case c : {Case{12, 14}, Case{15, 17}, Case{19, 21}, Case{21, 23}}) {
        const auto font = fonts().freeTypeFont({"Arial", c.em});
        EXPECT_EQ(font->lineHeight(), c.lineHeight) << "em " << c.em;
        EXPECT_EQ(font->measure("Ag").height, c.lineHeight);
    }
}

TEST(FontFaceProviderTest, SameSpecSharesOneFontAndBoldDiffers) {
    // Compares the pointers and not the look of the fonts: equal requests must give the very same
    // object.
    EXPECT_EQ(fonts().font({"Arial", 19}), fonts().font({"Arial", 19}));
    EXPECT_GT(fonts().font({"Arial", 19, true})->measure("START").width,
              fonts().font({"Arial", 19})->measure("START").width);
}

// The three faces of the game come from their packages' files without asking the system; the
// system is asked only for another family, such as the message boxes' desktop font.
TEST(FontFaceProviderTest, KnownFacesNeedNoLookup) {
    // Filled by the lookup below, which answers nothing, so the list records just what the
    // provider could not settle from its own table.
    std::vector<std::string> asked;
    FontFaceProvider provider(FontFolder{std::string(packagedFontFolder())},
                              [&](const FontSpec& spec) -> std::optional<FontChoice> {
                                  asked.push_back(spec.family);
                                  return std::nullopt;
                              });
    for (const FontSpec& spec :
         {FontSpec{"Arial", 12}, FontSpec{"Arial", 19, true}, FontSpec{"Arial Black", 32}}) {
        EXPECT_NO_THROW(provider.font(spec)) << spec.family;
    }
    EXPECT_TRUE(asked.empty());

    provider.font({MessageFamily, 12});
    // One entry means that the lookup ran once for this request, and its empty answer still led to
    // a font without an error.
    EXPECT_EQ(asked, std::vector<std::string>{MessageFamily});
}

// The message font's file removed while the game runs, before any box needed it: the box's
// text is drawn all the same, in a face of the game's font packages, and so is any family the
// system cannot answer at all.
TEST(FontFaceProviderTest, TextWhoseFaceCannotBeLoadedFallsBackToAPackagedFace) {
    const std::filesystem::path desktopFont = testing::TempDir() + "desktop-font.ttf";
    // A real font is copied so that the lookup names a path that was good when the provider was
    // built. The removal below comes before the first request, so opening it fails at that point.
    std::filesystem::copy_file("/usr/share/fonts/truetype/lato/Lato-Black.ttf", desktopFont,
                               std::filesystem::copy_options::overwrite_existing);
    FontFaceProvider provider(FontFolder{std::string(packagedFontFolder())},
                              [&](const FontSpec& spec) -> std::optional<FontChoice> {
                                  if (spec.family == MessageFamily)
                                      return FontChoice{desktopFont.string()};
                                  return std::nullopt;
                              });
    std::filesystem::remove(desktopFont);

    // Two roads to the same fallback: the message family gets a path whose file is gone, the other
    // family gets no answer at all.
    for (const std::string family : {MessageFamily, "No Such Family"}) {
        const auto regular = provider.freeTypeFont({family, 12});
        // The removed file was a copy of Lato Black, so this name also proves that the text is not
        // drawn from it.
        EXPECT_EQ(regular->familyName(), "Liberation Sans") << family;
        EXPECT_GT(regular->measure("CONGRATULATIONS!!!").width, 0);
        EXPECT_GT(provider.font({family, 12, true})->measure("OK").width,
                  regular->measure("OK").width);
    }
}

TEST(FreeTypeFaceTest, RefusesWhatIsNoScalableFaceWhereverItFallsShort) {
    const std::string good = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    std::ifstream in(good, std::ios::binary);
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be read would leave an empty string, and the cuts at 1024 bytes and at
    // half the size would then test nothing.
    ASSERT_GT(font.size(), 100000u) << good;
    const auto library = std::make_shared<const FreeTypeLibrary>();
    EXPECT_NO_THROW(FreeTypeFace(library, good, 0));

    const std::filesystem::path folder = testing::TempDir();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The table directory is whole in the first kilobyte; the tables it points to are not.
    for (const Case& c : {Case{"empty.ttf", ""}, Case{"text.ttf", "not a font\n"},
                          Case{"directory-only.ttf", font.substr(0, 1024)}}) {
        const std::string path = folder / c.name;
        // The unnamed stream closes at the end of the statement, so the bytes are written out
        // before the face is opened.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_THROW(FreeTypeFace(library, path, 0), std::runtime_error) << c.name;
    }
    EXPECT_THROW(FreeTypeFace(library, folder / "missing.ttf", 0), std::runtime_error);

    // Half a file opens, as its glyphs are read only when drawn; those past its end draw blank.
    const std::string half = folder / "half.ttf";
    std::ofstream(half, std::ios::binary) << font.substr(0, font.size() / 2);
    const FreeTypeFont cut(std::make_shared<const FreeTypeFace>(library, half, 0), 12, false);
    Bitmap canvas(400, 20, colors::White);
    Painter painter(canvas);
    // No pixel is checked here: the test is that drawing glyphs whose data is cut off neither
    // throws nor crashes.
    cut.draw(painter, {0, 0}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789",
             colors::Black);
    EXPECT_GT(cut.measure("Pellora").width, 0);
}

TEST(FreeTypeFontTest, DrawsAntialiasedTextOverTheBackgroundWithinTheLine) {
    const auto font = fonts().freeTypeFont({"Arial", 12});
    Bitmap canvas(40, 20, colors::Blue);
    Painter painter(canvas);
    font->draw(painter, {2, 3}, "Hi", colors::White);
    // Counts pixels of pure text colour apart from mixed ones; with antialiasing a stroke's inside
    // gives the first kind and its edges the second.
    int solid = 0;
    int blended = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Color c = canvas.at(x, y);
            if (c == colors::Blue)
                continue;
            // At em 12 the line is 14 high, so from a top of 3 the ink may touch rows 3 to 16 and
            // no others.
            EXPECT_TRUE(y >= 3 && y < 3 + font->lineHeight()) << x << "," << y;
            EXPECT_GE(x, 2);
            EXPECT_EQ(blueOf(c), 255);  // white over blue keeps the blue channel full
            (c == colors::White ? solid : blended)++;
        }
    }
    EXPECT_GT(solid, 4);
    EXPECT_GT(blended, 0);
}

TEST(FreeTypeFontTest, DrawingIsClippedToThePainter) {
    const auto font = fonts().freeTypeFont({"Arial", 12});
    Bitmap canvas(30, 20, colors::Black);
    Painter painter(canvas);
    // The child covers columns 5 to 8 and has its own origin, so text drawn at 0 starts at column
    // 5 of the canvas. "MMMM" is far wider than 4 pixels and has to be cut at the right edge.
    Painter narrow = painter.child({5, 0, 4, 20});
    font->draw(narrow, {0, 0}, "MMMM", colors::White);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (x < 5 || x >= 9) {
                EXPECT_EQ(canvas.at(x, y), colors::Black) << x << "," << y;
            }
        }
    }
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    // C3 gives the bits 3 and A9 the bits 29 (hex), and 3 × 40 + 29 makes E9.
    EXPECT_EQ(decodeUtf8("A\xC3\xA9"), U"A\u00E9");
    EXPECT_EQ(decodeUtf8("\xE2\x82\xAC!"), U"\u20AC!");
    // A lead byte with nothing after it and a continuation byte with nothing before it each become
    // one replacement character; the x that follows is kept.
    EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD");
    EXPECT_EQ(decodeUtf8("\x80x"), U"\uFFFDx");
}

}  // namespace
}  // namespace pellora::ui
