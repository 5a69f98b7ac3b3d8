/*
 * Checks JpegPicture, which reads the header when built and decodes to a Bitmap at the first
 * pixels() call, keeping that result for later calls. Valid streams are compared with plainDecode,
 * and broken ones must end in a numbered JPEG error or in a picture. Limits on the declared size
 * apply at load, while the limit on scans shows only at the first drawing.
 */
#include <gtest/gtest.h>

#include <random>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "tests/pictures/JpegFixtures.h"
#include "ui/pictures/JpegPicture.h"

namespace pellora::ui {
namespace {

using testing::gradientPicture;
using testing::largestDifference;
using testing::makeJpeg;
using testing::pictureErrorOf;
using testing::plainDecode;

TEST(JpegPicture, HeaderIsReadAtOnceAndPixelsOnlyAtTheFirstDrawing) {
    const Bitmap original = gradientPicture(120, 70);
    const JpegPicture picture(makeJpeg(original));
    EXPECT_EQ(picture.size(), (Size{120, 70}));
    EXPECT_FALSE(picture.isDecoded());
    const Bitmap& first = picture.pixels();
    EXPECT_TRUE(picture.isDecoded());
    // Compared with the source and not with a decoded copy, so the loss from compression has to be
    // allowed for.
    EXPECT_LE(largestDifference(first, original), 8);
    // Later drawings get the same decoded pixels.
    EXPECT_EQ(&picture.pixels(), &first);
}

// One kind of stream with the options that make it; gtest appends `name` to the test's name.
struct KindCase {
    const char* name;
    testing::JpegOptions options;
};

class EveryKindOfJpeg : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKindOfJpeg, DecodesCompletelyLikeThePlainDecoder) {
    const KindCase& c = GetParam();
    const std::vector<std::uint8_t> jpeg = makeJpeg(gradientPicture(97, 33), c.options);
    const JpegPicture picture(jpeg);
    EXPECT_EQ(picture.isProgressive(), c.options.progressive);
    EXPECT_EQ(picture.isGreyscale(), c.options.greyscale);
    // Zero is possible because both sides decode the same stream; against the source picture only
    // a near match could be asked for.
    EXPECT_EQ(largestDifference(picture.pixels(), plainDecode(jpeg)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKindOfJpeg,
    ::testing::Values(KindCase{"baseline", {}}, KindCase{"progressive", {.progressive = true}},
                      KindCase{"greyscale", {.greyscale = true}},
                      KindCase{"greyscale_progressive", {.progressive = true, .greyscale = true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JpegPicture, AnEmptyStreamLoadsAndFailsOnceAtItsFirstDrawing) {
    const JpegPicture picture(std::vector<std::uint8_t>{});
    EXPECT_EQ(picture.size(), (Size{0, 0}));
    // The first call throws and the picture then counts as decoded, so the second returns an empty
    // bitmap without throwing.
    EXPECT_EQ(pictureErrorOf([&] { picture.pixels(); }),
              "JPEG error #" + std::to_string(JERR_INPUT_EMPTY));
    // Every later drawing shows nothing and reports nothing.
    EXPECT_EQ(pictureErrorOf([&] { EXPECT_TRUE(picture.pixels().empty()); }), "");
    EXPECT_TRUE(picture.isDecoded());
}

TEST(JpegPicture, ATruncatedStreamShowsWhatDecodedAndTheSameEachTime) {
    const std::vector<std::uint8_t> whole = makeJpeg(gradientPicture(160, 160));
    const std::vector<std::uint8_t> half(whole.begin(), whole.begin() + whole.size() / 2);
    const JpegPicture picture(half);
    const Bitmap& shown = picture.pixels();
    const Bitmap complete = plainDecode(whole);
    ASSERT_EQ(shown.size(), complete.size());
    // The top rows decoded fully; the bottom ones were never in the stream.
    int identicalRows = 0;
    // Counts the rows that match from the top down and stops at the first that differs, or at 160
    // before reading past the end.
    while (identicalRows < 160 &&
           std::equal(shown.row(identicalRows), shown.row(identicalRows) + 160,
                      complete.row(identicalRows)))
        ++identicalRows;
    EXPECT_GE(identicalRows, 16);
    EXPECT_LT(identicalRows, 160);
    // Decoding the same half again must give the same pixels, including those for which the stream
    // had no data.
    EXPECT_EQ(JpegPicture(half).pixels(), shown);
}

TEST(JpegPicture, AProgressionOfHundredsOfScansIsRefusedAtItsFirstDrawing) {
    const Bitmap original = gradientPicture(24, 16);
    // One refinement step makes 379 scans and is accepted; two make 568 and are refused, though
    // only when pixels() is called.
    const std::vector<std::uint8_t> many = makeJpeg(original, {.refinementSteps = 1});
    const JpegPicture accepted(many);
    EXPECT_TRUE(accepted.isProgressive());
    EXPECT_EQ(largestDifference(accepted.pixels(), plainDecode(many)), 0);

    const JpegPicture tooMany(makeJpeg(original, {.refinementSteps = 2}));
    EXPECT_EQ(pictureErrorOf([&] { tooMany.pixels(); }),
              "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION));
    EXPECT_TRUE(tooMany.pixels().empty());
}

TEST(JpegPicture, TooLargeADeclaredSizeIsRefusedAtLoad) {
    const std::vector<std::uint8_t> jpeg = makeJpeg(gradientPicture(16, 16));
    const std::string tooBig = "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG);
    struct Case {
        int width;
        int height;
        bool accepted;
    };
    // Two limits are tested apart. No side may pass 16384: 16385 x 16 is refused although its area
    // is small. The area is limited too: 8192 x 4096 is 33,554,432 pixels and passes, while 4096 x
    // 8193 is 33,558,528 and fails, as does 16000 x 16000 with both sides in range.
    for (const Case c : {Case{16384, 16, true}, Case{16, 16384, true}, Case{16385, 16, false},
                         Case{16, 16385, false}, Case{65000, 65000, false}, Case{8192, 4096, true},
                         Case{4096, 8193, false}, Case{16000, 16000, false}}) {
        // Just the header changes, so the stream still holds data for 16 x 16 pixels. That is
        // enough, because the picture is only loaded and never drawn.
        const std::vector<std::uint8_t> declared =
            testing::withDeclaredSize(jpeg, c.width, c.height);
        EXPECT_EQ(pictureErrorOf([&] { JpegPicture{declared}; }), c.accepted ? "" : tooBig)
            << c.width << " x " << c.height;
    }
}

TEST(JpegPicture, DamagedStreamsFailWithAJpegErrorOrShowSomething) {
    const std::vector<std::uint8_t> jpeg = makeJpeg(gradientPicture(40, 24));
    // A fixed seed makes the 300 damaged streams the same in every run, so a failing round can be
    // repeated.
    std::mt19937 random(20240601);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> damaged = jpeg;
        const int changes = 1 + round % 8;
        for (int i = 0; i < changes; ++i)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        // Takes off less than half of the stream, so the start, with the header, is always left
        // for the decoder to work on.
        const std::size_t cut = random() % (damaged.size() / 2);
        damaged.erase(damaged.end() - static_cast<std::ptrdiff_t>(cut), damaged.end());
        const std::string error = pictureErrorOf([&] {
            const JpegPicture picture(damaged);
            const Bitmap& shown = picture.pixels();
            // A stream that decodes at all must give a bitmap of the full reported size or an
            // empty one, never something in between.
            EXPECT_TRUE(shown.empty() || shown.size() == picture.size());
        });
        if (!error.empty()) {
            EXPECT_EQ(error.rfind("JPEG error #", 0), 0u) << error;
        }
    }
}

}  // namespace
}  // namespace pellora::ui
