/*
 * Feeds PCM of known content through convertForDevice and checks the samples that come out against
 * what the device spec asks for. Test input is laid out by hand as little-endian bytes and handed
 * over with its format, channel count and rate; the result is an optional that must hold a value
 * before it is read as 16-bit samples. Output that needs no conversion must match exactly, while
 * resampled or remixed output is held to a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/sound/SoundTestSupport.h"
#include "ui/sound/AlertSound.h"
#include "ui/sound/DeviceConversion.h"

namespace pellora::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::s16Bytes;
using testing::s16Samples;

SDL_AudioSpec device(int freq, SDL_AudioFormat format, int channels) {
    // Value-initialised, so the fields not set below, such as the callback, are zero.
    SDL_AudioSpec spec{};
    spec.freq = freq;
    spec.format = format;
    spec.channels = static_cast<Uint8>(channels);
    return spec;
}

// `frames` frames of one little-endian sample value of `width` bytes in every channel.
Bytes constant(std::uint32_t value, int width, int channels, int frames) {
    Bytes out;
    for (int i = 0; i < frames * channels; ++i) {
        for (int b = 0; b < width; ++b) {
            // Low byte first: 0x400000 at width 3 becomes 00 00 40.
            out.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
        }
    }
    return out;
}

std::uint32_t floatBits(float value) {
    std::uint32_t bits;
    // Copying the bytes avoids the undefined behaviour of a pointer cast. 0.5f gives 0x3F000000,
    // which constant() can then lay out like an integer.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(DeviceConversion, LeavesSamplesAloneWhenTheDeviceTakesThemAsTheyAre) {
    const std::vector<std::int16_t> samples = testing::ramp(1000, -20000, 37);
    const Bytes bytes = s16Bytes(samples);

    const auto out =
        convertForDevice({SampleFormat::S16, 1, 22050, bytes}, device(22050, AUDIO_S16LSB, 1));

    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(s16Samples(*out), samples);
}

// Every kind of input at half of full scale must arrive at half of full scale, at the device's
// rate, in 16-bit mono.
TEST(DeviceConversion, BringsEveryFormatAndRateToTheDevice) {
    struct Case {
        std::string name;
        SampleFormat format;
        int channels;
        int rate;
        Bytes samples;
    };
    constexpr int kHalfScale = 16384;
    // Half scale in each encoding: unsigned 8-bit is centred on 128, so 192 is (192 - 128) / 128 =
    // 0.5; 0x400000 is half of 2^23 and 0x40000000 half of 2^31. The frame counts make a tenth of
    // a second at each rate, with 11025 Hz rounded up to 1103.
    const std::vector<Case> cases = {
        {"8-bit", SampleFormat::U8, 1, 11025, constant(192, 1, 1, 1103)},
        {"16-bit stereo", SampleFormat::S16, 2, 44100, constant(kHalfScale, 2, 2, 4410)},
        {"24-bit", SampleFormat::S24, 1, 22050, constant(0x400000, 3, 1, 2205)},
        {"32-bit", SampleFormat::S32, 1, 48000, constant(0x40000000, 4, 1, 4800)},
        {"float", SampleFormat::F32, 1, 22050, constant(floatBits(0.5f), 4, 1, 2205)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = convertForDevice({c.format, c.channels, c.rate, c.samples},
                                          device(22050, AUDIO_S16LSB, 1));
        ASSERT_TRUE(out.has_value());
        const std::vector<std::int16_t> samples = s16Samples(*out);
        EXPECT_NEAR(static_cast<double>(samples.size()), 2205.0, 25.0);  // a tenth of a second
        // The resampler may ring at the edges; the middle must hold the level.
        const auto middle = std::span(samples).subspan(samples.size() / 4, samples.size() / 2);
        // For 2205 samples the span runs from 551 up to 1653. Holding both extremes near the level
        // bounds every sample between them.
        const auto [low, high] = std::minmax_element(middle.begin(), middle.end());
        EXPECT_NEAR(*low, kHalfScale, 80);
        EXPECT_NEAR(*high, kHalfScale, 80);
    }
}

TEST(DeviceConversion, SpreadsMonoOverEveryDeviceChannel) {
    const std::vector<std::int16_t> mono = {100, -200, 300};

    const auto out = convertForDevice({SampleFormat::S16, 1, 22050, s16Bytes(mono)},
                                      device(22050, AUDIO_S16LSB, 2));

    ASSERT_TRUE(out.has_value());
    const std::vector<std::int16_t> stereo = s16Samples(*out);
    // Must stop the test on failure, since the loop indexes stereo up to 2 * mono.size() - 1.
    ASSERT_EQ(stereo.size(), 2 * mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
        EXPECT_NEAR(stereo[2 * i], mono[i], 1) << "SDL mixes channels in float and may round";
    }
}

TEST(DeviceConversion, AlertIsAudibleAndFitsInHalfASecond) {
    const AlertSound alert;
    const auto out = convertForDevice(alert.view(), device(22050, AUDIO_S16LSB, 1));

    ASSERT_TRUE(out.has_value());
    const std::vector<std::int16_t> samples = s16Samples(*out);
    // 22050 samples are one second, so the length must lie strictly between 2205 and 11025.
    EXPECT_GT(samples.size(), 22050u / 10);
    EXPECT_LT(samples.size(), 22050u / 2);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // Both signs are checked, so a constant offset cannot pass for a sound.
    EXPECT_GT(*high, 4000);
    EXPECT_LT(*low, -4000);
}

}  // namespace
}  // namespace pellora::ui
