/*
 * Finds where the samples of a WAV file lie and how they are laid out, without reading the samples
 * themselves. parseWav walks the chunks, keeping the first format chunk and the first data chunk
 * in whichever order they come; describe then checks the layout and cuts the data to whole frames.
 * Whatever cannot be read or played comes back as nullopt. The byte helpers check no bounds, so
 * their callers must make sure of the length first. The overload on a span runs the same walk over
 * memory.
 */
#include "ui/sound/WavParser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace pellora::ui {
namespace {

constexpr std::uint16_t FormatPcm = 0x0001;
constexpr std::uint16_t FormatFloat = 0x0003;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t PlainFmtBytes = 16;
constexpr std::size_t ExtensibleFmtBytes = 40;

// The tail shared by every sub-format GUID of the extensible layout; its first two bytes carry
// the plain format tag.
constexpr std::array<std::uint8_t, 14> SubFormatGuidTail = {
    0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened before its shift: promoted only to int, a top byte of 0x80 or more
    // would reach the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool hasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

std::optional<Format> readFormat(std::span<const std::uint8_t> body) {
    if (body.size() < PlainFmtBytes)
        return std::nullopt;
    Format format;
    format.tag = readU16(body, 0);
    format.channels = readU16(body, 2);
    const std::uint32_t rate = readU32(body, 4);
    format.blockAlign = readU16(body, 12);
    format.bitsPerSample = readU16(body, 14);
    // Checked while still unsigned, before the narrowing to int. CueStream divides by this rate,
    // so the lower limit must stay above zero.
    if (rate < MinSampleRate || rate > MaxSampleRate)
        return std::nullopt;
    format.sampleRate = static_cast<int>(rate);
    if (format.tag == FormatExtensible) {
        if (body.size() < ExtensibleFmtBytes ||
            std::memcmp(body.data() + 26, SubFormatGuidTail.data(), SubFormatGuidTail.size()) != 0)
            return std::nullopt;
        // The GUID fills bytes 24 to 39: the tag, then the 14 bytes compared above. With the plain
        // tag in place, sampleFormatOf needs no case for the extensible layout.
        format.tag = readU16(body, 24);
    }
    return format;
}

std::optional<SampleFormat> sampleFormatOf(const Format& format) {
    if (format.tag == FormatFloat)
        return format.bitsPerSample == 32 ? std::optional(SampleFormat::F32) : std::nullopt;
    if (format.tag != FormatPcm)
        return std::nullopt;
    switch (format.bitsPerSample) {
        case 8:
            return SampleFormat::U8;
        case 16:
            return SampleFormat::S16;
        case 24:
            return SampleFormat::S24;
        case 32:
            return SampleFormat::S32;
        default:
            return std::nullopt;
    }
}

std::optional<WavSamples> describe(const Format& format, std::uint64_t dataOffset,
                                   std::uint64_t dataBytes) {
    const std::optional<SampleFormat> sampleFormat = sampleFormatOf(format);
    // Only packed samples pass: 24-bit stereo must have a blockAlign of 3 * 2 = 6, so the same
    // samples padded to 4 bytes each (8) are refused. With at least one channel, the match also
    // keeps the division below from being by zero.
    if (!sampleFormat || format.channels < 1 || format.channels > MaxChannels ||
        format.blockAlign != bytesPerSample(*sampleFormat) * format.channels)
        return std::nullopt;
    // For 16-bit stereo, 10 bytes become 10 / 4 * 4 = 8; fewer than 4 become 0, which still counts
    // as a parsed file.
    const auto blockAlign = static_cast<std::uint64_t>(format.blockAlign);
    // A trailing partial frame is dropped rather than refused: it cannot be heard.
    return WavSamples{*sampleFormat, format.channels, format.sampleRate, dataOffset,
                      dataBytes / blockAlign * blockAlign};
}

}  // namespace

std::optional<WavSamples> parseWav(RandomAccessBytes& file) {
    constexpr std::uint64_t RiffHeaderBytes = 12;
    const std::uint64_t fileSize = file.size();
    std::array<std::uint8_t, RiffHeaderBytes> riff{};
    if (fileSize < RiffHeaderBytes || !file.read(0, riff) || !hasTag(riff, 0, "RIFF") ||
        !hasTag(riff, 8, "WAVE"))
        return std::nullopt;
    // The RIFF length field is often wrong in files written by careless tools, so the chunks
    // are walked up to the end of the file instead; each chunk must still fit in it whole.
    // Only chunk headers and the format are read: the samples stay in the file.
    std::optional<Format> format;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> data;  // offset and length
    std::uint64_t at = RiffHeaderBytes;
    // The subtraction is unsigned, so `at` must not pass fileSize here.
    while (fileSize - at >= ChunkHeaderBytes && !(format && data)) {
        std::array<std::uint8_t, ChunkHeaderBytes> header{};
        if (!file.read(at, header))
            return std::nullopt;
        const std::uint64_t size = readU32(header, 4);
        const std::uint64_t bodyAt = at + ChunkHeaderBytes;
        // Compared with what is left, not by adding to bodyAt; the loop condition has already made
        // sure that bodyAt is within the file.
        if (size > fileSize - bodyAt)
            return std::nullopt;
        if (hasTag(header, 0, "fmt ") && !format) {
            std::array<std::uint8_t, ExtensibleFmtBytes> body{};
            // Cut to the chunk's own size, so that readFormat judges a short chunk by its real
            // length and not by the zeros after it.
            const std::span<std::uint8_t> wanted =
                std::span(body).first(std::min<std::uint64_t>(size, body.size()));
            if (!file.read(bodyAt, wanted) || !(format = readFormat(wanted)))
                return std::nullopt;
        } else if (hasTag(header, 0, "data") && !data) {
            data.emplace(bodyAt, size);
        }
        // Chunks start on even offsets; the pad byte after the last chunk may be missing.
        at = bodyAt + size + (size & 1);
        // A last chunk of 5 bytes with its body at 20 ends a 25-byte file, yet puts `at` at 26;
        // going on would wrap the subtraction in the loop condition.
        if (at > fileSize)
            break;
    }
    if (!format || !data)
        return std::nullopt;
    return describe(*format, data->first, data->second);
}

std::optional<PcmView> parseWav(std::span<const std::uint8_t> file) {
    MemoryBytes bytes(file);
    const std::optional<WavSamples> samples = parseWav(bytes);
    if (!samples)
        return std::nullopt;
    // The view borrows the caller's bytes, which must outlive it. The walk has checked that the
    // data chunk fits, so the subspan stays in range.
    return PcmView{samples->format, samples->channels, samples->sampleRate,
                   file.subspan(samples->offset, samples->bytes)};
}

}  // namespace pellora::ui
