#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pellora::tools {

// The header fields of a canonical 44-byte WAV file. Every field is written as given, so a
// caller can also build files that lie about themselves.
struct WavLayout {
    std::uint16_t formatTag = 1;  // integer PCM
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
    // Bytes per frame; 0 means channels × bytes per sample.
    std::uint16_t blockAlign = 0;
};

// Offsets of the length fields in the canonical header.
inline constexpr std::size_t WavRiffSizeOffset = 4;
inline constexpr std::size_t WavFmtSizeOffset = 16;
inline constexpr std::size_t WavDataSizeOffset = 40;
inline constexpr std::size_t WavHeaderBytes = 44;

std::vector<std::uint8_t> encodeWav(const WavLayout& layout,
                                    std::span<const std::uint8_t> sampleBytes);

// 16-bit mono, the format of the sample cues.
std::vector<std::uint8_t> encodeWav16(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace pellora::tools
