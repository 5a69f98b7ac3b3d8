/*
 * Builds a complete WAV file in memory as a byte vector. encodeWav16 turns samples into bytes and
 * hands them to encodeWav, which writes the header field by field and then the data. The put
 * helpers append the low byte first, whatever the machine's own byte order.
 */
#include "tools/sounds/WavWriter.h"

namespace pellora::tools {
namespace {

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    putU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The array holds four letters and a terminator; only the letters are written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const WavLayout& layout,
                                    std::span<const std::uint8_t> sampleBytes) {
    // For 2 channels of 16 bits the derived value is 2 * (16 / 8) = 4.
    const std::uint16_t blockAlign =
        layout.blockAlign != 0
            ? layout.blockAlign
            : static_cast<std::uint16_t>(layout.channels * (layout.bitsPerSample / 8));
    const auto dataBytes = static_cast<std::uint32_t>(sampleBytes.size());
    const std::uint32_t padding = dataBytes & 1;
    std::vector<std::uint8_t> out;
    out.reserve(WavHeaderBytes + dataBytes + padding);
    putTag(out, "RIFF");
    // This size leaves out the first 8 bytes of the file but counts the pad byte, which the data
    // size does not: 3 sample bytes give 36 + 3 + 1 = 40 here and 3 there.
    putU32(out, static_cast<std::uint32_t>(WavHeaderBytes - 8) + dataBytes + padding);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, layout.formatTag);
    putU16(out, layout.channels);
    putU32(out, layout.sampleRate);
    putU32(out, layout.sampleRate * blockAlign);
    putU16(out, blockAlign);
    putU16(out, layout.bitsPerSample);
    putTag(out, "data");
    putU32(out, dataBytes);
    out.insert(out.end(), sampleBytes.begin(), sampleBytes.end());
    if (padding != 0)
        out.push_back(0);
    return out;
}

std::vector<std::uint8_t> encodeWav16(std::span<const std::int16_t> samples, int sampleRate) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(samples.size() * 2);
    for (const std::int16_t sample : samples)
        putU16(bytes, static_cast<std::uint16_t>(sample));
    return encodeWav({.sampleRate = static_cast<std::uint32_t>(sampleRate)}, bytes);
}

}  // namespace pellora::tools
