#include "ui/sound/DeviceConversion.h"

namespace pellora::ui {
namespace {

SDL_AudioFormat sdlFormatOf(SampleFormat format) {
    switch (format) {
        case SampleFormat::U8:
            return AUDIO_U8;
        case SampleFormat::S16:
            return AUDIO_S16LSB;
        case SampleFormat::S24:  // widened to 32 bits first; SDL has no 24-bit format
        case SampleFormat::S32:
            return AUDIO_S32LSB;
        case SampleFormat::F32:
            return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

// Each 3-byte sample becomes the top three bytes of a 32-bit one, keeping its sign and scale.
std::vector<std::uint8_t> widen24To32(std::span<const std::uint8_t> samples) {
    std::vector<std::uint8_t> wide;
    wide.reserve(samples.size() / 3 * 4);
    for (std::size_t i = 0; i + 3 <= samples.size(); i += 3) {
        wide.push_back(0);
        wide.insert(wide.end(), samples.begin() + i, samples.begin() + i + 3);
    }
    return wide;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> convertForDevice(const PcmView& pcm,
                                                          const SDL_AudioSpec& device) {
    std::vector<std::uint8_t> buffer =
        pcm.format == SampleFormat::S24
            ? widen24To32(pcm.samples)
            : std::vector<std::uint8_t>(pcm.samples.begin(), pcm.samples.end());
    // The whole cue is converted in one pass: SDL's audio stream, fed the same way, keeps the
    // last few hundred frames in its resampler and loses them even when flushed.
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, sdlFormatOf(pcm.format), static_cast<Uint8>(pcm.channels),
                          pcm.sampleRate, device.format, device.channels, device.freq) < 0) {
        return std::nullopt;
    }
    if (cvt.needed == 0 || buffer.empty()) {
        return buffer;
    }
    cvt.len = static_cast<int>(buffer.size());
    buffer.resize(buffer.size() * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        return std::nullopt;
    }
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    buffer.shrink_to_fit();
    return buffer;
}

}  // namespace pellora::ui
