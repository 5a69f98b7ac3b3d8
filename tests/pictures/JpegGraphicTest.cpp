/*
 * Checks when JpegGraphic loads, decodes and fails, on streams that helpers build or damage in
 * memory. Constructing a picture reads its header, the first call of pixels() decodes, and later
 * calls give back the result. Pixels are compared exactly with plainDecode of the same bytes, or
 * within a difference of 8 with the picture before encoding, because JPEG loses detail. Errors are
 * compared as text through pictureErrorOf, where an empty text means that nothing was thrown. The
 * tests on breaks count calls of a callback, so they measure progress in steps and not in time.
 */
#include <gtest/gtest.h>

#include <malloc.h>

#include <chrono>
#include <functional>
#include <random>
#include <utility>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "tests/pictures/JpegFixtures.h"
#include "ui/pictures/DecodeBreaks.h"
#include "ui/pictures/JpegGraphic.h"

namespace pellora::ui {
namespace {

using test_support::gradientPicture;
using test_support::largestDifference;
using test_support::makeGradientJpeg;
using test_support::makeJpeg;
using test_support::pictureErrorOf;
using test_support::plainDecode;

TEST(JpegGraphic, HeaderIsReadAtOnceAndPixelsOnlyAtTheFirstDrawing) {
    const Bitmap original = gradientPicture(120, 70);
    const JpegGraphic picture(makeJpeg(original));
    EXPECT_EQ(picture.size(), (Size{120, 70}));
    EXPECT_FALSE(picture.isDecoded());
    const RgbBitmap& first = picture.pixels();
    EXPECT_TRUE(picture.isDecoded());
    EXPECT_LE(largestDifference(toBitmap(first), original), 8);
    // Later drawings get the same decoded pixels.
    EXPECT_EQ(&picture.pixels(), &first);
}

TEST(JpegGraphic, LetsGoOfTheFileOnceDecoded) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator does not report what it holds";
#endif
    constexpr std::size_t Padding = 8 << 20;
    std::vector<std::uint8_t> stream = makeGradientJpeg(64, 32);
    // Bytes after the end-of-picture marker, which decoders leave unread.
    stream.resize(stream.size() + Padding);
    const JpegGraphic picture(std::move(stream));
    const auto heldBytes = [] {
        // uordblks counts the bytes in use inside the heap and hblkhd those in blocks mapped on
        // their own. glibc may place a block as large as the padded stream in either, so only the
        // sum shows its release.
        const struct mallinfo2 held = mallinfo2();
        return held.uordblks + held.hblkhd;
    };
    const std::size_t beforeDecoding = heldBytes();
    picture.pixels();
    // Asking for a fall of half the padding, 4 MiB, leaves room for what decoding itself allocates
    // and keeps.
    EXPECT_LT(heldBytes(), beforeDecoding - Padding / 2);
}

struct KindCase {
    // Ends up in the test's name through the lambda of the instantiation, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    test_support::JpegOptions options;
};

class EveryKindOfJpeg : public ::testing::TestWithParam<KindCase> {};

TEST_P(EveryKindOfJpeg, DecodesCompletelyLikeThePlainDecoder) {
    const KindCase& c = GetParam();
    // Neither side is a multiple of 8 or 16: 97 is 6 * 16 + 1 and 33 is 2 * 16 + 1, so the last
    // blocks at the right and the bottom are mostly padding.
    const std::vector<std::uint8_t> jpeg = makeJpeg(gradientPicture(97, 33), c.options);
    const JpegGraphic picture(jpeg);
    EXPECT_EQ(picture.isProgressive(), c.options.progressive);
    EXPECT_EQ(picture.isGreyscale(), c.options.greyscale);
    EXPECT_EQ(largestDifference(toBitmap(picture.pixels()), plainDecode(jpeg)), 0);
}

TEST_P(EveryKindOfJpeg, DecodesOnlyTheShownColumnsAndThemAsAWholeDecodingDoes) {
    constexpr int Width = 200;
    constexpr int Height = 40;
    // Noise, so that a column whose colour were smoothed differently would show.
    Bitmap noise(Width, Height);
    std::mt19937 random(20261218);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            noise.set(x, y, Color(random() & 0xFFFFFFu));
    const std::vector<std::uint8_t> jpeg = makeJpeg(noise, GetParam().options);
    const Bitmap whole = plainDecode(jpeg);
    // Around the sixteen-column steps the decoder works in, and the margin it is given.
    for (const int columns : {1, 15, 16, 17, 100, 112, 183, 184, 199, Width, 5000}) {
        SCOPED_TRACE(columns);
        // The limit given to fromBytes counts columns, while the second argument of the
        // constructor, used further down, counts rows.
        const Bitmap shown = toBitmap(JpegGraphic::fromBytes(jpeg, columns).pixels());
        // A limit beyond the picture has no effect: 5000 keeps all 200 columns, 17 keeps 17.
        const int kept = std::min(columns, Width);
        ASSERT_EQ(shown.size(), (Size{kept, Height}));
        int differing = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < kept; ++x)
                differing += shown.at(x, y) != whole.at(x, y);
        EXPECT_EQ(differing, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKindOfJpeg,
    ::testing::Values(KindCase{"baseline", {}}, KindCase{"progressive", {.progressive = true}},
                      KindCase{"greyscale", {.greyscale = true}},
                      KindCase{"greyscale_progressive", {.progressive = true, .greyscale = true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Adobe's programs store CMYK samples inverted, 255 for no ink, so a decoder that took them the
// other way round would turn light into dark and miss the original by far more than 8.
TEST(JpegGraphic, ACmykPictureShowsItsInksAsAdobeWritesThem) {
    const Bitmap original = gradientPicture(64, 40);
    const JpegGraphic picture(makeJpeg(original, {.cmyk = true}));
    EXPECT_LE(largestDifference(toBitmap(picture.pixels()), original), 8);
}

TEST(JpegGraphic, AnEmptyStreamLoadsAndFailsOnceAtItsFirstDrawing) {
    const JpegGraphic picture(std::vector<std::uint8_t>{});
    EXPECT_EQ(picture.size(), (Size{0, 0}));
    EXPECT_EQ(pictureErrorOf([&] { picture.pixels(); }),
              "JPEG error #" + std::to_string(JERR_INPUT_EMPTY));
    // Every later drawing shows nothing and reports nothing.
    EXPECT_EQ(pictureErrorOf([&] { EXPECT_TRUE(picture.pixels().empty()); }), "");
    // A decoding that failed counts as done and is not tried again, whereas one stopped by a break
    // leaves isDecoded() false.
    EXPECT_TRUE(picture.isDecoded());
}

TEST(JpegGraphic, ATruncatedStreamShowsWhatDecodedAndTheSameEachTime) {
    const std::vector<std::uint8_t> whole = makeJpeg(gradientPicture(160, 160));
    const std::vector<std::uint8_t> half(whole.begin(), whole.begin() + whole.size() / 2);
    const JpegGraphic picture(half);
    const Bitmap shown = toBitmap(picture.pixels());
    const Bitmap complete = plainDecode(whole);
    ASSERT_EQ(shown.size(), complete.size());
    // The top rows decoded fully; the bottom ones were never in the stream.
    int identicalRows = 0;
    while (identicalRows < 160 &&
           std::equal(shown.row(identicalRows), shown.row(identicalRows) + 160,
                      complete.row(identicalRows)))
        ++identicalRows;
    EXPECT_GE(identicalRows, 16);
    EXPECT_LT(identicalRows, 160);
    EXPECT_EQ(toBitmap(JpegGraphic(half).pixels()), shown);
}

// One refinement step must still decode and two must be refused, so the pair holds the limit from
// both sides. tooMany is constructed outside pictureErrorOf, so its load must not throw.
TEST(JpegGraphic, AProgressionOfHundredsOfScansIsRefusedAtItsFirstDrawing) {
    const Bitmap original = gradientPicture(24, 16);
    const std::vector<std::uint8_t> many = makeJpeg(original, {.refinementSteps = 1});
    const JpegGraphic accepted(many);
    EXPECT_TRUE(accepted.isProgressive());
    EXPECT_EQ(largestDifference(toBitmap(accepted.pixels()), plainDecode(many)), 0);

    const JpegGraphic tooMany(makeJpeg(original, {.refinementSteps = 2}));
    EXPECT_EQ(pictureErrorOf([&] { tooMany.pixels(); }),
              "JPEG error #" + std::to_string(JERR_BAD_PROGRESSION));
    EXPECT_TRUE(tooMany.pixels().empty());
}

// Breaks at every step of the decoder.
DecodeBreaks breaksAtEveryStep(std::function<bool()> answer) {
    // With both waits at zero the callback is asked by step and not by the clock, so runs can be
    // compared by their number of calls. An answer of true lets the decoding go on, false stops
    // it.
    return {std::move(answer), std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
}

const std::string Stopped = "The picture's decoding was stopped";

TEST(JpegGraphic, ALongDecodingTakesBreaksAndOneThatStopsItLeavesThePictureToDecodeLater) {
    const std::vector<std::uint8_t> jpeg = makeGradientJpeg(64, 48, {.refinementSteps = 1});
    int breaks = 0;
    const DecodeBreaks stopAtTheFirst = breaksAtEveryStep([&] { return ++breaks > 1; });
    const JpegGraphic picture(jpeg, JpegGraphic::AllRows, &stopAtTheFirst);
    EXPECT_EQ(test_support::pictureErrorOf([&] { picture.pixels(); }), Stopped);
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(picture.isDecoded());
    EXPECT_EQ(largestDifference(toBitmap(picture.pixels()), plainDecode(jpeg)), 0);
    EXPECT_GT(breaks, 100);  // at every scan and more: 379 scans
}

// Stopped for a repaint, again and again, a decoding goes on where it was: all its runs together
// take one step more per stop than a decoding never stopped, however often it is stopped.
TEST(JpegGraphic, AStoppedDecodingGoesOnWhereItWas) {
    for (const bool progressive : {true, false}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const std::vector<std::uint8_t> jpeg =
            makeGradientJpeg(64, 480, {.progressive = progressive});
        int whole = 0;
        const DecodeBreaks counted = breaksAtEveryStep([&] { return ++whole > 0; });
        JpegGraphic(jpeg, JpegGraphic::AllRows, &counted).pixels();

        for (const int stopEvery : {2, 7, 100}) {
            SCOPED_TRACE(stopEvery);
            int steps = 0;
            const DecodeBreaks stopping =
                breaksAtEveryStep([&] { return ++steps % stopEvery != 0; });
            const JpegGraphic picture(jpeg, JpegGraphic::AllRows, &stopping);
            int stops = 0;
            // The bound on stops ends the loop if a decoding makes no headway and would otherwise
            // be stopped forever.
            while (stops <= whole &&
                   test_support::pictureErrorOf([&] { picture.pixels(); }) == Stopped)
                ++stops;
            EXPECT_GT(stops, 0);
            // Each step takes one true answer, and each false one is an extra call. If whole were
            // 10 and every second call stopped, the true answers would be calls 1, 3 and so on to
            // 19, with 9 stops between them: 19 = 10 + 9.
            EXPECT_EQ(steps, whole + stops);
            EXPECT_EQ(largestDifference(toBitmap(picture.pixels()), plainDecode(jpeg)), 0);
        }
    }
}

// Once the program is closing, every drawing of a picture whose decoding was stopped stops it
// again at once: none decodes on for the stretch a fresh decoding runs before its first break.
TEST(JpegGraphic, AStoppedDecodingStopsAtOnceWhileTheProgramCloses) {
    const std::vector<std::uint8_t> jpeg = makeGradientJpeg(64, 480, {.progressive = true});
    int answers = 0;
    DecodeBreaks breaks = breaksAtEveryStep([&] { return ++answers < 5; });
    // The picture keeps the address of breaks and not a copy, so the assignment below reaches a
    // decoding already begun. It also means that breaks must outlive the picture.
    const JpegGraphic picture(jpeg, JpegGraphic::AllRows, &breaks);
    EXPECT_EQ(test_support::pictureErrorOf([&] { picture.pixels(); }), Stopped);
    // Closing: no break for a long while in a fresh decoding, and every break says stop.
    breaks = {[&] { return ++answers < 0; }, std::chrono::hours(1), std::chrono::hours(1)};
    for (int drawing = 1; drawing <= 9; ++drawing) {
        EXPECT_EQ(test_support::pictureErrorOf([&] { picture.pixels(); }), Stopped);
        // One question per drawing: answers is 6 after the first and 14 after the ninth. A
        // decoding begun afresh would not ask within its first hour, so answers would stay at 5.
        EXPECT_EQ(answers, 5 + drawing);
    }
    EXPECT_FALSE(picture.isDecoded());
}

// The board shows the top 402 rows of its picture at most.
constexpr int BoardRows = 402;

TEST(JpegGraphic, OnlyTheShownRowsAreDecodedWhateverTheDeclaredSize) {
    const std::vector<std::uint8_t> small = makeJpeg(gradientPicture(64, 64));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> jpeg;
        Size declared;
    };
    // Decoding all of 16384 x 16384 at three bytes a pixel would take 768 MiB, but 402 rows of it
    // take about 20 MB, so the declared size alone does not decide the cost.
    const Case cases[] = {
        {"a 36-megapixel camera photograph", makeGradientJpeg(7360, 4912), {7360, 4912}},
        {"a 16384 x 16384 header",
         test_support::withDeclaredSize(small, 16384, 16384),
         {16384, 16384}},
        {"a picture lower than the board", makeJpeg(gradientPicture(97, 33)), {97, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = pictureErrorOf([&] {
            const JpegGraphic picture(c.jpeg, BoardRows);
            // The declared size stays what the picture reports; its every column is decoded,
            // as the window can be made as wide as any picture.
            EXPECT_EQ(picture.size(), c.declared);
            EXPECT_TRUE(toBitmap(picture.pixels()) == plainDecode(c.jpeg, BoardRows));
        });
        EXPECT_EQ(error, "");
    }
}

TEST(JpegGraphic, APictureIsRefusedAtLoadOnlyWhenItsDecodingExceedsTheMemoryBudget) {
    const std::vector<std::uint8_t> small = makeJpeg(gradientPicture(64, 64));
    const std::vector<std::uint8_t> progressive =
        makeJpeg(gradientPicture(64, 64), {.progressive = true});
    const std::string beyondBudget = "JPEG error #" + std::to_string(JERR_NO_BACKING_STORE);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> jpeg;
        int shownRows;
        std::string error;
    };
    // libjpeg keeps a coefficient in two bytes, so the brightness coefficients alone take 512 MiB
    // for a progressive 16384 x 16384 and about 72 MB for 7360 x 4912; the budget has to fall
    // between the two pictures. The width of 65501 is one more than the 65500 libjpeg allows, so
    // that case fails for its size and not for memory.
    const Case cases[] = {
        // All its coefficients stay in memory until the last scan, whatever rows are shown.
        {"a huge progressive picture", test_support::withDeclaredSize(progressive, 16384, 16384),
         BoardRows, beyondBudget},
        {"a progressive camera photograph", test_support::withDeclaredSize(progressive, 7360, 4912),
         BoardRows, ""},
        // The same header is accepted above, with the board's rows.
        {"a 16384 x 16384 picture shown whole", test_support::withDeclaredSize(small, 16384, 16384),
         JpegGraphic::AllRows, beyondBudget},
        {"a camera photograph shown whole", test_support::withDeclaredSize(small, 7360, 4912),
         JpegGraphic::AllRows, ""},
        {"wider than libjpeg decodes", test_support::withDeclaredSize(small, 65501, 16), BoardRows,
         "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG)},
    };
    for (const Case& c : cases) {
        // Nothing calls pixels() here, so the error can only come from the constructor.
        EXPECT_EQ(pictureErrorOf([&] { JpegGraphic{c.jpeg, c.shownRows}; }), c.error) << c.name;
    }
}

TEST(JpegGraphic, DamagedStreamsFailWithAJpegErrorOrShowSomething) {
    const std::vector<std::uint8_t> jpeg = makeJpeg(gradientPicture(40, 24));
    std::mt19937 random(20240601);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> damaged = jpeg;
        const int changes = 1 + round % 8;
        for (int i = 0; i < changes; ++i)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        // Less than half the length, so at least half the stream is left and the empty case,
        // tested above, does not come up.
        const std::size_t cut = random() % (damaged.size() / 2);
        damaged.erase(damaged.end() - static_cast<std::ptrdiff_t>(cut), damaged.end());
        const std::string error = pictureErrorOf([&] {
            const JpegGraphic picture(damaged);
            const RgbBitmap& shown = picture.pixels();
            // The damage may have changed the declared size, so the pixels are measured against
            // picture.size() and not against 40 x 24.
            EXPECT_TRUE(shown.empty() || shown.size() == picture.size());
        });
        if (!error.empty()) {
            EXPECT_EQ(error.rfind("JPEG error #", 0), 0u) << error;
        }
    }
}

}  // namespace
}  // namespace pellora::ui
