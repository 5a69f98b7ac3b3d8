/*
 * Checks the synthesised cues as sample data, without playing them. cuesByName() runs the
 * synthesiser afresh on each call and keys the samples by file name; the tests then compare cues,
 * measure length, level and pitch, or encode a cue as WAV and parse it back. Times and pitches are
 * worked out from CueSampleRate, so they hold only for samples made at that rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/sounds/CueSynth.h"
#include "tools/sounds/WavWriter.h"
#include "ui/sound/WavParser.h"

namespace pellora::tools {
namespace {

std::map<std::string, std::vector<std::int16_t>> cuesByName() {
    std::map<std::string, std::vector<std::int16_t>> cues;
    for (SampleCue& cue : synthesiseSampleCues()) {
        // A second cue with the same file name would replace the first and show up as a missing
        // entry in the count.
        cues[cue.fileName] = std::move(cue.samples);
    }
    return cues;
}

double seconds(const std::vector<std::int16_t>& samples) {
    return static_cast<double>(samples.size()) / CueSampleRate;
}

// The strongest period between 2 and 10 ms in a stretch of samples, as a frequency.
double pitchAt(const std::vector<std::int16_t>& samples, double atSeconds) {
    constexpr int StretchSamples = 1024;
    const auto start = static_cast<std::size_t>(atSeconds * CueSampleRate);
    int bestLag = 0;
    // Lower than any possible sum, so the first lag is always taken and bestLag cannot still be 0
    // at the division.
    double best = -1e300;
    // The caller must leave 1024 samples plus the longest lag, 10 ms, after the start.
    for (int lag = CueSampleRate / 500; lag <= CueSampleRate / 100; ++lag) {
        double sum = 0.0;
        for (int i = 0; i < StretchSamples; ++i) {
            // Multiplied as double: 1024 products of up to 2^30 can reach 2^40, too much for a
            // 32-bit int.
            sum += static_cast<double>(samples[start + i]) * samples[start + i + lag];
        }
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    return static_cast<double>(CueSampleRate) / bestLag;
}

TEST(SampleCues, FiveSmallPlayableFiles) {
    const auto cues = cuesByName();
    const std::map<std::string, std::pair<double, double>> lengths = {
        {"1.wav", {0.02, 0.15}},      {"2.wav", {0.02, 0.15}},  {"3.wav", {0.02, 0.15}},
        {"cheering.wav", {1.8, 2.2}}, {"oooh.wav", {1.3, 1.7}},
    };
    // Equal counts, together with the lookup of each name below, mean that exactly these files
    // exist.
    ASSERT_EQ(cues.size(), lengths.size());
    for (const auto& [name, range] : lengths) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(cues.contains(name));
        const std::vector<std::int16_t>& samples = cues.at(name);
        const std::vector<std::uint8_t> wav = encodeWav16(samples, CueSampleRate);
        const std::optional<ui::PcmView> pcm = ui::parseWav(wav);
        ASSERT_TRUE(pcm.has_value());
        EXPECT_EQ(pcm->format, ui::SampleFormat::S16);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_EQ(pcm->frameCount(), samples.size());
        EXPECT_GE(seconds(samples), range.first);
        EXPECT_LE(seconds(samples), range.second);
        EXPECT_LT(wav.size(), 100'000u);
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GT(*high, 8000) << "clearly audible";
        EXPECT_GT(*low, -32768) << "not clipped";
        EXPECT_LT(*high, 32767) << "not clipped";
    }
}

TEST(SampleCues, TheThreeClicksDiffer) {
    auto cues = cuesByName();
    EXPECT_NE(cues["1.wav"], cues["2.wav"]);
    EXPECT_NE(cues["2.wav"], cues["3.wav"]);
    EXPECT_NE(cues["1.wav"], cues["3.wav"]);
}

TEST(SampleCues, OoohFalls) {
    const std::vector<std::int16_t> oooh = cuesByName()["oooh.wav"];
    const double early = pitchAt(oooh, 0.3);
    const double late = pitchAt(oooh, 1.2);
    // With a late pitch of 200 Hz, the early one must be above 260 Hz.
    EXPECT_GT(early, late * 1.3);
}

TEST(SampleCues, SameEveryBuild) {
    EXPECT_EQ(cuesByName(), cuesByName());
}

}  // namespace
}  // namespace pellora::tools
