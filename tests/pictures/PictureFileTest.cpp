/*
 * Checks how a picture's file name picks its type and how loadPicture turns a file into a
 * JpegGraphic, using real files in a temporary folder. A load goes through the name's extension,
 * the opening of the file, the type and then the JPEG header, and the tests pin which of these
 * reports a failure by comparing the exact error text. Pixels are still decoded only at the first
 * drawing, from memory, so a loaded picture no longer depends on its file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "hosts/posix/PosixFileAccess.h"
#include "tests/game/TempDir.h"
#include "tests/pictures/JpegFixtures.h"
#include "ui/pictures/PictureError.h"
#include "ui/pictures/PictureFile.h"

namespace pellora::ui {
namespace {

using game::test_support::TempDir;
using test_support::gradientPicture;
using test_support::makeJpeg;
using test_support::pictureErrorOf;
using test_support::writeFileBytes;

std::string jpegErrorText(int code) {
    return "JPEG error #" + std::to_string(code);
}

// Runs a test body with the process's current directory moved into a folder.
class InDirectory {
  public:
    // The old folder is saved before the move. If the move throws, the object was never built, its
    // destructor does not run, and the current directory is unchanged.
    explicit InDirectory(const std::string& path) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;
    ~InDirectory() { std::filesystem::current_path(saved_); }

  private:
    std::filesystem::path saved_;
};

struct NameCase {
    const char* name;
    const char* extension;
    const char* unknownError;  // empty when the extension is known
    // Compared only when pictureTypeOf throws nothing, so the {} in the rows with an error stands
    // for no type.
    PictureType type;
};

TEST(PictureFileNames, ExtensionFollowsTheLastDotAfterTheLastSlashAndPicksTheType) {
    const std::array<NameCase, 12> cases{{
        {"bg1.jpg", "jpg", "", PictureType::Jpeg},
        {"BG10.JPG", "JPG", "", PictureType::Jpeg},
        {"photo.JpEg", "JpEg", "", PictureType::Jpeg},
        {"pics/old.bmp", "bmp", "", PictureType::Bitmap},
        {"a.b.ICO", "ICO", "", PictureType::Icon},
        {"x.emf", "emf", "", PictureType::EnhancedMetafile},
        {"x.Wmf", "Wmf", "", PictureType::Metafile},
        {"shot.png", "png", "Unknown picture file extension (.png)", {}},
        {"archive.jpg.GIF", "GIF", "Unknown picture file extension (.GIF)", {}},
        {"bg1", "", "Unknown picture file extension (.)", {}},
        {"bg1.", "", "Unknown picture file extension (.)", {}},
        {"dir.jpg/bg1", "", "Unknown picture file extension (.)", {}},
    }};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The extension keeps its case, although the type ignores it. For dir.jpg/bg1 it is empty,
        // because the only dot comes before the slash; for archive.jpg.GIF it is GIF, from the
        // last dot.
        EXPECT_EQ(pictureFileExtension(c.name), c.extension);
        const std::string error = pictureErrorOf([&] { pictureTypeOf(c.name); });
        EXPECT_EQ(error, c.unknownError);
        if (error.empty()) {
            EXPECT_EQ(pictureTypeOf(c.name), c.type);
        }
    }
}

TEST(PictureFileNames, EveryTypeHasItsDescription) {
    EXPECT_EQ(pictureTypeDescription(PictureType::Jpeg), "JPEG Image File");
    EXPECT_EQ(pictureTypeDescription(PictureType::Bitmap), "Bitmaps");
    EXPECT_EQ(pictureTypeDescription(PictureType::Icon), "Icons");
    EXPECT_EQ(pictureTypeDescription(PictureType::EnhancedMetafile), "Enhanced Metafiles");
    EXPECT_EQ(pictureTypeDescription(PictureType::Metafile), "Metafiles");
}

// GoogleTest builds this fixture anew for each test, so no test sees files that another one wrote.
class PictureFileLoad : public ::testing::Test {
  protected:
    TempDir dir;
    hosts::PosixFileAccess files;
    const std::vector<std::uint8_t> goodJpeg = makeJpeg(gradientPicture(64, 48));
};

TEST_F(PictureFileLoad, ABareNameIsLookedUpInTheCurrentDirectory) {
    writeFileBytes(dir.file("bg2.jpg"), goodJpeg);
    // A local object, so it is destroyed before the fixture's dir: the process has left the folder
    // by the time dir goes.
    const InDirectory inside(dir.path());
    const JpegGraphic picture = loadPicture(files, "bg2.jpg");
    EXPECT_EQ(picture.size(), (Size{64, 48}));
    EXPECT_FALSE(picture.isProgressive());
    EXPECT_FALSE(picture.isGreyscale());
    EXPECT_EQ(picture.pixels().size(), (Size{64, 48}));
    // Shown only in part, it decodes only that part.
    EXPECT_EQ(loadPicture(files, "bg2.jpg", 20).pixels().size(), (Size{64, 20}));
}

TEST_F(PictureFileLoad, FailuresNameTheirCause) {
    const std::string bmpHeader = "BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00";
    writeFileBytes(dir.file("text.jpg"), {'h', 'e', 'l', 'l', 'o', '\n'});
    writeFileBytes(dir.file("bitmap.jpg"), {bmpHeader.begin(), bmpHeader.end()});
    writeFileBytes(dir.file("huge-progressive.jpg"),
                   test_support::withDeclaredSize(
                       makeJpeg(gradientPicture(64, 48), {.progressive = true}), 16384, 16384));
    writeFileBytes(dir.file("real.bmp"), {bmpHeader.begin(), bmpHeader.end()});
    std::filesystem::create_directory(dir.file("folder.jpg"));
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the load
    // must refuse it without waiting. The call is asserted because a missing pipe.jpg would give
    // the same "Cannot open file" text and the case would pass untested.
    ASSERT_EQ(::mkfifo(dir.file("pipe.jpg").c_str(), 0600), 0);
    {
        // One byte past the limit; the file is sparse, so it costs no disk.
        std::ofstream huge(dir.file("huge.jpg"), std::ios::binary);
        // Seeking to the limit and writing one byte there makes the size MaxPictureFileBytes + 1.
        // The enclosing block closes the stream, so the byte is in the file before the load.
        huge.seekp(static_cast<std::streamoff>(MaxPictureFileBytes));
        huge.put('\0');
    }
    const InDirectory inside(dir.path());

    struct Case {
        const char* name;
        std::string error;
    };
    const std::array<Case, 10> cases{{
        {"missing.jpg", "Cannot open file missing.jpg"},
        {"./missing.JPEG", "Cannot open file ./missing.JPEG"},
        {"missing.png", "Unknown picture file extension (.png)"},
        {"text.jpg", jpegErrorText(JERR_NO_SOI)},
        {"bitmap.jpg", jpegErrorText(JERR_NO_SOI)},
        {"huge-progressive.jpg", jpegErrorText(JERR_NO_BACKING_STORE)},
        {"huge.jpg", jpegErrorText(JERR_IMAGE_TOO_BIG)},
        {"folder.jpg", "Cannot open file folder.jpg"},
        {"pipe.jpg", "Cannot open file pipe.jpg"},
        {"real.bmp", "Cannot show Bitmaps (.bmp)"},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(pictureErrorOf([&] { loadPicture(files, c.name); }), c.error) << c.name;
    }
    // Together with two cases above this fixes the order of the checks: missing.png fails on its
    // extension before any opening, missing.bmp fails on opening, and only real.bmp, which exists,
    // gets as far as the refusal of its type.
    EXPECT_EQ(pictureErrorOf([this] { loadPicture(files, "missing.bmp"); }), "Cannot open file missing.bmp");
}

TEST_F(PictureFileLoad, AnEmptyFileLoadsAndFailsOnlyAtItsFirstDrawing) {
    writeFileBytes(dir.file("bg6.jpg"), {});
    const JpegGraphic picture = loadPicture(files, dir.file("bg6.jpg"));
    EXPECT_EQ(picture.size(), (Size{0, 0}));
    EXPECT_EQ(pictureErrorOf([&] { picture.pixels(); }), jpegErrorText(JERR_INPUT_EMPTY));
    EXPECT_EQ(pictureErrorOf([&] { picture.pixels(); }), "");
}

TEST_F(PictureFileLoad, AnUnreadableFileCannotBeOpened) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    writeFileBytes(dir.file("locked.jpg"), goodJpeg);
    ::chmod(dir.file("locked.jpg").c_str(), 0);
    EXPECT_EQ(pictureErrorOf([&] { loadPicture(files, dir.file("locked.jpg")); }),
              "Cannot open file " + dir.file("locked.jpg"));
}

// Linux lists one entry here per open descriptor. The iterator's own descriptor is counted too,
// but in every call alike, so it cancels out when two counts are compared.
int openFileCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

TEST_F(PictureFileLoad, TheFileIsClosedAgainWhetherTheLoadSucceedsOrFails) {
    writeFileBytes(dir.file("good.jpg"), goodJpeg);
    writeFileBytes(dir.file("bad.jpg"), {0xFF, 0xD8, 0xFF, 0x00});
    // Holds a good JPEG, so only its extension can make the load fail, and it does so after the
    // file was opened.
    writeFileBytes(dir.file("other.bmp"), goodJpeg);
    const int before = openFileCount();
    for (int i = 0; i < 3; ++i) {
        loadPicture(files, dir.file("good.jpg"));
        EXPECT_FALSE(pictureErrorOf([&] { loadPicture(files, dir.file("bad.jpg")); }).empty());
        EXPECT_FALSE(pictureErrorOf([&] { loadPicture(files, dir.file("other.bmp")); }).empty());
    }
    EXPECT_EQ(openFileCount(), before);
}

TEST_F(PictureFileLoad, APictureNeedsItsFileNoMoreOnceLoaded) {
    writeFileBytes(dir.file("bg1.jpg"), goodJpeg);
    std::optional<JpegGraphic> shown = loadPicture(files, dir.file("bg1.jpg"));
    // The file is replaced by something broken, then removed: a failed load leaves the
    // picture shown, and its first drawing decodes from memory.
    writeFileBytes(dir.file("bg1.jpg"), {'n', 'o', 'p', 'e'});
    try {
        // loadPicture throws before the assignment takes place, so shown still holds the first
        // picture.
        shown = loadPicture(files, dir.file("bg1.jpg"));
        ADD_FAILURE() << "a text file loaded as a JPEG";
    } catch (const PictureError&) {
    }
    std::filesystem::remove(dir.file("bg1.jpg"));
    ASSERT_TRUE(shown);
    // Had the picture been decoded already, the comparison below would not show that decoding
    // works without the file.
    EXPECT_FALSE(shown->isDecoded());
    EXPECT_EQ(test_support::largestDifference(toBitmap(shown->pixels()),
                                              test_support::plainDecode(goodJpeg)),
              0);
}

}  // namespace
}  // namespace pellora::ui
