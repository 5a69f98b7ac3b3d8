#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/sound/PcmView.h"
#include "ui/sound/RandomAccessBytes.h"

namespace pellora::ui {

// SDL converts at most 8 channels; a rate outside this range is taken for a broken header.
inline constexpr int MinSampleRate = 1000;
inline constexpr int MaxSampleRate = 384000;
inline constexpr int MaxChannels = 8;

// Where a WAV file keeps its samples, and how they are stored. Any number of them: a long cue
// is read piece by piece while it plays, so its length costs no memory.
struct WavSamples {
    SampleFormat format = SampleFormat::S16;
    int channels = 1;
    int sampleRate = 0;
    std::uint64_t offset = 0;
    std::uint64_t bytes = 0;  // whole frames only

    std::size_t frameBytes() const {
        return static_cast<std::size_t>(bytesPerSample(format)) *
               static_cast<std::size_t>(channels);
    }
};

// Reads the chunks of a RIFF/WAVE file holding integer PCM (8, 16, 24 or 32 bits) or 32-bit
// float samples, plain or in the extensible layout, without reading the samples. Anything else,
// and any file whose chunks do not fit in it, gives nothing.
std::optional<WavSamples> parseWav(RandomAccessBytes& file);

// The same for a file image in memory; the result points into `file`.
std::optional<PcmView> parseWav(std::span<const std::uint8_t> file);

}  // namespace pellora::ui
