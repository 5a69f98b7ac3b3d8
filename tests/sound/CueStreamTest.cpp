#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "hosts/posix/PosixFileAccess.h"
#include "hosts/sdl/SdlSampleConverter.h"
#include "tests/sound/SoundTestSupport.h"
#include "tools/sounds/WavWriter.h"
#include "ui/sound/AlertSound.h"
#include "ui/sound/CueStream.h"

namespace pellora::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test_support::s16Bytes;
using test_support::s16Samples;

AudioFormat device(int rate, SampleFormat format, int channels) {
    return {format, channels, rate};
}

MakeSampleConverter converterTo(const AudioFormat& device) {
    return [device](const AudioFormat& from) { return SdlSampleConverter::make(from, device); };
}

std::unique_ptr<CueStream> openFile(const std::string& path, const AudioFormat& device) {
    static hosts::PosixFileAccess files;
    return CueStream::openFile(files, path, device, converterTo(device));
}

// `frames` frames of one little-endian sample value of `width` bytes in every channel.
Bytes constant(std::uint32_t value, int width, int channels, int frames) {
    Bytes out;
    for (int i = 0; i < frames * channels; ++i) {
        for (int b = 0; b < width; ++b) {
            out.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
        }
    }
    return out;
}

// Everything a stream gives, asked for one device buffer at a time as SDL's audio thread does.
Bytes readAll(CueStream& stream) {
    Bytes out;
    Bytes buffer(4096);
    while (const std::size_t n = stream.read(buffer)) {
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return out;
}

std::optional<Bytes> streamedForDevice(const PcmView& pcm, const AudioFormat& device) {
    const WavSamples samples{pcm.format, pcm.channels, pcm.sampleRate, 0, pcm.samples.size()};
    const auto stream = CueStream::open(std::make_unique<MemoryBytes>(pcm.samples), samples, device,
                                        converterTo(device));
    if (!stream) {
        return std::nullopt;
    }
    return readAll(*stream);
}

std::uint32_t floatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(CueStream, LeavesSamplesAloneWhenTheDeviceTakesThemAsTheyAre) {
    const std::vector<std::int16_t> samples = test_support::ramp(1000, -20000, 37);
    const Bytes bytes = s16Bytes(samples);

    const auto out = streamedForDevice({SampleFormat::S16, 1, 22050, bytes},
                                       device(22050, SampleFormat::S16, 1));

    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(s16Samples(*out), samples);
}

// Every kind of input at half of full scale must arrive at half of full scale, at the device's
// rate, in 16-bit mono, to its last frame: a resampler holds back the end of what it is fed.
TEST(CueStream, BringsEveryFormatAndRateToTheDevice) {
    struct Case {
        std::string name;
        SampleFormat format;
        int channels;
        int rate;
        Bytes samples;
    };
    constexpr int HalfScale = 16384;
    const std::vector<Case> cases = {
        {"8-bit", SampleFormat::U8, 1, 11025, constant(192, 1, 1, 1103)},
        {"16-bit stereo", SampleFormat::S16, 2, 44100, constant(HalfScale, 2, 2, 4410)},
        {"24-bit", SampleFormat::S24, 1, 22050, constant(0x400000, 3, 1, 2205)},
        {"32-bit", SampleFormat::S32, 1, 48000, constant(0x40000000, 4, 1, 4800)},
        {"float", SampleFormat::F32, 1, 22050, constant(floatBits(0.5f), 4, 1, 2205)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = streamedForDevice({c.format, c.channels, c.rate, c.samples},
                                           device(22050, SampleFormat::S16, 1));
        ASSERT_TRUE(out.has_value());
        const std::vector<std::int16_t> samples = s16Samples(*out);
        const auto inFrames = c.samples.size() / (bytesPerSample(c.format) * c.channels);
        EXPECT_EQ(std::ssize(samples), std::lround(inFrames * 22050.0 / c.rate));
        // The resampler may ring at the edges; all between must hold the level.
        const auto middle =
            std::span(samples).subspan(samples.size() / 4, samples.size() * 3 / 4 - 64);
        const auto [low, high] = std::minmax_element(middle.begin(), middle.end());
        EXPECT_NEAR(*low, HalfScale, 80);
        EXPECT_NEAR(*high, HalfScale, 80);
    }
}

TEST(CueStream, SpreadsMonoOverEveryDeviceChannel) {
    const std::vector<std::int16_t> mono = {100, -200, 300};

    const auto out = streamedForDevice({SampleFormat::S16, 1, 22050, s16Bytes(mono)},
                                       device(22050, SampleFormat::S16, 2));

    ASSERT_TRUE(out.has_value());
    const std::vector<std::int16_t> stereo = s16Samples(*out);
    ASSERT_EQ(stereo.size(), 2 * mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
        EXPECT_NEAR(stereo[2 * i], mono[i], 1) << "SDL mixes channels in float and may round";
    }
}

TEST(CueStream, LongCueFromAFileComesOutWhole) {
    const test_support::TempFolder folder;
    const std::string path = folder.file("cheering.wav");
    // Two minutes of 16-bit stereo: more than any cue used to be allowed, in time and in bytes.
    Bytes samples(std::size_t{22050} * 120 * 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::uint8_t>(i * 13 + i / 4099);
    }
    test_support::writeFile(path, tools::encodeWav({.channels = 2, .sampleRate = 22050}, samples));

    const auto stream = openFile(path, device(22050, SampleFormat::S16, 2));
    ASSERT_NE(stream, nullptr);

    EXPECT_TRUE(readAll(*stream) == samples);
}

// `cp` onto a playing cue writes its bytes over the old ones in place. A cue of the usual few
// seconds was read whole when it started and plays on as it was; a long one, read as it plays,
// ends where the file changed. Neither ever plays the new bytes in the old file's format.
TEST(CueStream, CueWhoseFileIsWrittenOverPlaysOnlyWhatItWasWhenItStarted) {
    struct Case {
        std::string name;
        int samples;
        bool playsWhole;
    };
    const Case cases[] = {
        {"short cue", 40000, true},
        {"long cue", 1'200'000, false},
    };
    const std::vector<std::int16_t> other = test_support::ramp(30000, 7, 3);
    const std::pair<std::string, Bytes> rewrites[] = {
        {"cut short", {}},
        {"another format", tools::encodeWav({.channels = 2, .sampleRate = 44100}, s16Bytes(other))},
    };
    for (const Case& c : cases) {
        for (const auto& [how, newBytes] : rewrites) {
            SCOPED_TRACE(c.name + ", " + how);
            const test_support::TempFolder folder;
            const std::string path = folder.file("1.wav");
            std::vector<std::int16_t> cue(static_cast<std::size_t>(c.samples));
            for (std::size_t i = 0; i < cue.size(); ++i) {
                cue[i] = static_cast<std::int16_t>(-20000 + static_cast<int>(i % 40000));
            }
            test_support::writeFile(path, tools::encodeWav16(cue, 22050));
            // Written long ago, so that the rewrite shows even within the clock's resolution.
            std::filesystem::last_write_time(
                path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
            const auto stream = openFile(path, device(22050, SampleFormat::S16, 1));
            ASSERT_NE(stream, nullptr);
            Bytes first(8192);
            ASSERT_EQ(stream->read(first), first.size());

            test_support::writeFile(path, newBytes);  // in place, as cp does

            Bytes played = first;
            const Bytes rest = readAll(*stream);
            played.insert(played.end(), rest.begin(), rest.end());
            const std::vector<std::int16_t> samples = s16Samples(played);
            if (c.playsWhole) {
                EXPECT_EQ(samples, cue);
            } else {
                EXPECT_LT(samples.size(), cue.size());
                EXPECT_TRUE(std::equal(samples.begin(), samples.end(), cue.begin()));
            }
        }
    }
}

TEST(CueStream, AlertIsAudibleAndFitsInHalfASecond) {
    const AlertSound alert;
    const auto out = streamedForDevice(alert.view(), device(22050, SampleFormat::S16, 1));

    ASSERT_TRUE(out.has_value());
    const std::vector<std::int16_t> samples = s16Samples(*out);
    EXPECT_GT(samples.size(), 22050u / 10);
    EXPECT_LT(samples.size(), 22050u / 2);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*high, 4000);
    EXPECT_LT(*low, -4000);
}

}  // namespace
}  // namespace pellora::ui
