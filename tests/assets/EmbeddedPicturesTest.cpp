/*
 * Checks the embedded pictures in two ways. One parameterised test has libjpeg read each stream's
 * header and compares the encoding settings; the others decode the streams to bitmaps and compare
 * colours, with tolerances because JPEG is lossy. The window icon is compared exactly with a
 * freshly drawn one, then checked for its main colours.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "assets/EmbeddedJpegs.h"
#include "assets/EmbeddedPixels.h"
#include "assets/RodShading.h"
#include "assets/TargetStrip.h"
#include "assets/WindowIcon.h"
#include "ui/gfx/Painter.h"
#include "ui/pictures/JpegGraphic.h"

namespace pellora::assets {
namespace {

using ui::Color;
using ui::rgb;

// The largest difference of the three channels, so a tolerance bounds each channel separately:
// (32, 32, 32) and (40, 30, 32) are 8 apart.
int channelDistance(Color a, Color b) {
    return std::max({std::abs(ui::redOf(a) - ui::redOf(b)),
                     std::abs(ui::greenOf(a) - ui::greenOf(b)),
                     std::abs(ui::blueOf(a) - ui::blueOf(b))});
}

ui::Bitmap decode(std::span<const std::uint8_t> stream) {
    return ui::toBitmap(ui::JpegGraphic::fromBytes(stream).pixels());
}

// The example tables of the JPEG standard that libjpeg scales by quality.
constexpr std::array<int, 64> StandardLuminance{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> StandardChrominance{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

int atQuality85(int standard) {
    // For qualities from 50 up libjpeg scales by 200 - 2 * quality percent, here 30, and adding 50
    // rounds to the nearest: 16 becomes 530 / 100 = 5, and 99 becomes 30. The limits keep an entry
    // above zero and within one byte.
    return std::clamp((standard * 30 + 50) / 100, 1, 255);
}

struct StreamCase {
    const char* name;
    // A function, so the bytes are fetched when the test runs and not when the cases are listed.
    std::span<const std::uint8_t> (*stream)();
    int width;
    int height;
};

class EveryEmbeddedStream : public testing::TestWithParam<StreamCase> {};

TEST_P(EveryEmbeddedStream, IsBaselineJfifYCbCrSubsampledAtQuality85) {
    const StreamCase& c = GetParam();
    const std::span<const std::uint8_t> stream = c.stream();
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_decompress, which may already report
    // through it. The standard one ends the process on a fatal error instead of returning.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from these bytes without copying them, so they must outlive `info`.
    jpeg_mem_src(&info, stream.data(), static_cast<unsigned long>(stream.size()));
    // Reading stops at the first scan; the tables that stand before it are loaded by then, and no
    // pixel has been decoded.
    ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    EXPECT_EQ(static_cast<int>(info.image_width), c.width);
    EXPECT_EQ(static_cast<int>(info.image_height), c.height);
    EXPECT_TRUE(info.saw_JFIF_marker);
    EXPECT_FALSE(info.progressive_mode);
    EXPECT_FALSE(info.arith_code);
    EXPECT_EQ(info.data_precision, 8);
    ASSERT_EQ(info.num_components, 3);
    EXPECT_EQ(info.jpeg_color_space, JCS_YCbCr);
    // Luminance is sampled twice as densely as the two colour components in both directions, so
    // four pixels in a 2 by 2 square share one pair of colour values.
    const std::array<int, 3> sampling{2, 1, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(info.comp_info[i].h_samp_factor, sampling[i]);
        EXPECT_EQ(info.comp_info[i].v_samp_factor, sampling[i]);
    }
    for (int i = 0; i < 64; ++i) {
        // libjpeg holds quantval in plain row order, not in the zigzag order of the stream, so
        // index i means the same entry on both sides.
        EXPECT_EQ(info.quant_tbl_ptrs[0]->quantval[i], atQuality85(StandardLuminance[i])) << i;
        EXPECT_EQ(info.quant_tbl_ptrs[1]->quantval[i], atQuality85(StandardChrominance[i])) << i;
    }
    // The standard luminance DC Huffman table's code lengths.
    const std::array<int, 17> dcBits{0, 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_NE(info.dc_huff_tbl_ptrs[0], nullptr);
    // bits[i] counts the codes that are i bits long, and bits[0] is not used. The counts add up to
    // 12: one of two bits, five of three, and one each of four to nine.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(info.dc_huff_tbl_ptrs[0]->bits[i], dcBits[i]) << i;
    jpeg_destroy_decompress(&info);
}

INSTANTIATE_TEST_SUITE_P(Streams, EveryEmbeddedStream,
                         testing::Values(StreamCase{"rod", rodJpeg, 640, 50},
                                         StreamCase{"strip", targetStripJpeg, 616, 125},
                                         StreamCase{"background", defaultBackgroundJpeg, 800, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmbeddedPictures, RodDecodesToItsGreyLevelsWithinTwo) {
    const ui::Bitmap rod = decode(rodJpeg());
    ASSERT_EQ(rod.size(), (ui::Size{640, 50}));
    for (int y = 0; y < 50; ++y) {
        // The shade depends on the row alone, so one entry serves all 640 pixels of it.
        const int grey = RodGreyByRow[static_cast<std::size_t>(y)];
        // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 32000 of them.
        for (int x = 0; x < 640; ++x)
            ASSERT_LE(channelDistance(rod.at(x, y), rgb(grey, grey, grey)), 2) << x << "," << y;
    }
}

TEST(EmbeddedPictures, TargetStripShowsEachTapesDiscOnATubeAboveADarkArch) {
    const std::array<Color, 14> discs{rgb(44, 44, 44),    rgb(146, 65, 255), rgb(231, 25, 255),
                                      rgb(254, 35, 127),  rgb(254, 24, 24),  rgb(255, 107, 27),
                                      rgb(254, 200, 32),  rgb(179, 255, 35), rgb(38, 255, 44),
                                      rgb(38, 255, 176),  rgb(39, 207, 254), rgb(29, 114, 255),
                                      rgb(135, 135, 135), rgb(255, 255, 255)};
    const Color nearBlack = rgb(32, 32, 32);
    const ui::Bitmap strip = decode(targetStripJpeg());
    ASSERT_EQ(strip.size(), (ui::Size{616, 125}));
    // Saturated colours lose a little more than grey ones to the subsampled colour.
    constexpr int JpegTolerance = 16;
    for (int cell = 0; cell < 14; ++cell) {
        SCOPED_TRACE(cell + 1);
        // Fourteen cells of 44 pixels make up the width of 616, the last starting at 572. Cells
        // count from 0 here, while targetDiscColour counts from 1.
        const int left = cell * 44;
        EXPECT_EQ(targetDiscColour(cell + 1), discs[static_cast<std::size_t>(cell)]);
        // Three points spread over the disc must show the same colour, so shading across it would
        // fail.
        for (const ui::Point p : {ui::Point{21, 23}, ui::Point{10, 12}, ui::Point{32, 36}})
            EXPECT_LE(channelDistance(strip.at(left + p.x, p.y), discs[cell]), JpegTolerance);
        // The tube: dark slate at the edges, pale blue-white in the middle, between the disc
        // and the arch.
        EXPECT_LE(channelDistance(strip.at(left, 62), rgb(78, 81, 90)), JpegTolerance);
        EXPECT_LE(channelDistance(strip.at(left + 43, 62), rgb(78, 81, 90)), JpegTolerance);
        EXPECT_LE(channelDistance(strip.at(left + 22, 62), rgb(189, 202, 247)), JpegTolerance);
        // The arch: its top at row 77 in the middle, meeting the edges at row 96.
        EXPECT_GT(channelDistance(strip.at(left + 22, 73), nearBlack), 60);
        // The arch's top edge is bracketed, not tested on its own row, where compression blurs it:
        // row 73 must still be clearly lighter and row 81 already dark.
        EXPECT_LE(channelDistance(strip.at(left + 22, 81), nearBlack), JpegTolerance);
        // The same bracket at the cell's edge, around row 96. The slate there, (78, 81, 90), is
        // only 58 away from the dark colour, so the limit of 60 used in the middle could not be
        // met.
        EXPECT_GT(channelDistance(strip.at(left, 88), nearBlack), 25);
        EXPECT_LE(channelDistance(strip.at(left, 98), nearBlack), JpegTolerance);
        // Row 110 lies below the point where the arch meets the edges, so the cell is dark over
        // its full width.
        for (int x = 0; x < 44; ++x)
            EXPECT_LE(channelDistance(strip.at(left + x, 110), nearBlack), JpegTolerance);
    }
}

// The zeros matter: meanOf adds straight into a new Mean.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages the rows from `top` up to but not including `bottom`. `bottom` must be the greater,
// since an empty range would divide by zero.
Mean meanOf(const ui::Bitmap& p, int top, int bottom) {
    Mean m;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width(); ++x) {
            m.r += ui::redOf(p.at(x, y));
            m.g += ui::greenOf(p.at(x, y));
            m.b += ui::blueOf(p.at(x, y));
        }
    const double n = double(bottom - top) * p.width();
    return {m.r / n, m.g / n, m.b / n};
}

TEST(EmbeddedPictures, DefaultBackgroundIsDarkTealWithADeepBlueBottomBand) {
    const ui::Bitmap bg = decode(defaultBackgroundJpeg());
    ASSERT_EQ(bg.size(), (ui::Size{800, 400}));
    const Mean all = meanOf(bg, 0, 400);
    EXPECT_NEAR(all.r, 22, 3);
    EXPECT_NEAR(all.g, 93, 3);
    EXPECT_NEAR(all.b, 107, 3);
    // The lowest fifth of the picture, where the mean blue must be near 170 against 107 for the
    // whole.
    const Mean band = meanOf(bg, 320, 400);
    EXPECT_NEAR(band.r, 10, 3);
    EXPECT_NEAR(band.g, 92, 3);
    EXPECT_NEAR(band.b, 170, 3);
}

TEST(EmbeddedPictures, DefaultBackgroundVariesAlongItsRollersNotOnlyDownThePicture) {
    const ui::Bitmap bg = decode(defaultBackgroundJpeg());
    // Highlights and lamps make every roller brighter in some places than in others.
    double spread = 0;
    // Every eighth row of 400 makes 50 rows, the number the sum is divided by below.
    for (int y = 0; y < 400; y += 8) {
        int lowest = 255, highest = 0;
        for (int x = 0; x < 800; ++x) {
            const int g = ui::greenOf(bg.at(x, y));
            lowest = std::min(lowest, g);
            highest = std::max(highest, g);
        }
        // A row of one even colour adds nothing, so a picture shaded only from top to bottom would
        // stay near zero.
        spread += highest - lowest;
    }
    EXPECT_GT(spread / 50, 40);
}

TEST(WindowIcon, FiveRollsOnAnOpaqueWhiteBackground) {
    const ui::Bitmap& icon = windowIcon();
    ASSERT_EQ(icon.size(), (ui::Size{32, 32}));
    // The program carries the icon drawn at build time, pixel for pixel.
    EXPECT_EQ(icon, buildWindowIcon());
    for (const ui::Point corner : {ui::Point{0, 0}, ui::Point{31, 0}, ui::Point{0, 31}})
        EXPECT_EQ(icon.at(corner.x, corner.y), ui::colors::White);
    // Each roll's colour covers a good part of the icon.
    const auto count = [&](auto predicate) {
        // Counts the matching pixels among the icon's 1024.
        int n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                n += predicate(icon.at(x, y)) ? 1 : 0;
        return n;
    };
    const auto r = [](Color c) { return ui::redOf(c); };
    const auto g = [](Color c) { return ui::greenOf(c); };
    const auto b = [](Color c) { return ui::blueOf(c); };
    // White fails this condition and each of the four below, so the background never adds to a
    // count.
    EXPECT_GT(count([&](Color c) { return r(c) > 200 && g(c) > 170 && b(c) < 90; }), 30)
        << "yellow";
    EXPECT_GT(count([&](Color c) { return g(c) > 180 && r(c) < 170 && b(c) < 90; }), 30) << "lime";
    EXPECT_GT(count([&](Color c) { return b(c) > 200 && r(c) < 100; }), 30) << "sky blue";
    // Sky blue also has a red below 100; asking for red and blue within 12 of each other keeps it
    // out.
    EXPECT_GT(count([&](Color c) { return r(c) < 100 && std::abs(r(c) - b(c)) < 12; }), 30)
        << "dark grey";
    // The core is small, so more than 3 pixels are enough here, against more than 30 for the other
    // colours.
    EXPECT_GT(count([&](Color c) { return r(c) > 120 && g(c) < 110 && b(c) < 70; }), 3)
        << "brown core";
}

}  // namespace
}  // namespace pellora::assets
