#pragma once

#include <cstdint>
#include <span>

namespace pellora::ui {

// How one sample is stored; every multi-byte kind is little-endian, as in a WAV file.
enum class SampleFormat { U8, S16, S24, S32, F32 };

constexpr int bytesPerSample(SampleFormat format) {
    switch (format) {
        case SampleFormat::U8:
            return 1;
        case SampleFormat::S16:
            return 2;
        case SampleFormat::S24:
            return 3;
        case SampleFormat::S32:
        case SampleFormat::F32:
            return 4;
    }
    return 1;
}

// Interleaved samples, not owned, with what is needed to play them.
struct PcmView {
    SampleFormat format = SampleFormat::S16;
    int channels = 1;
    int sampleRate = 0;
    std::span<const std::uint8_t> samples;

    std::size_t frameCount() const {
        return samples.size() / (static_cast<std::size_t>(bytesPerSample(format)) * channels);
    }
};

}  // namespace pellora::ui
