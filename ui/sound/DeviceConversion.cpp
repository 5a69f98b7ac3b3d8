#include "ui/sound/DeviceConversion.h"

#include <memory>

namespace pellora::ui {
namespace {

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using StreamPtr = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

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
    std::vector<std::uint8_t> widened;
    std::span<const std::uint8_t> input = pcm.samples;
    if (pcm.format == SampleFormat::S24) {
        widened = widen24To32(pcm.samples);
        input = widened;
    }
    const StreamPtr stream(SDL_NewAudioStream(sdlFormatOf(pcm.format),
                                              static_cast<Uint8>(pcm.channels), pcm.sampleRate,
                                              device.format, device.channels, device.freq));
    if (!stream) {
        return std::nullopt;
    }
    if (!input.empty() &&
        SDL_AudioStreamPut(stream.get(), input.data(), static_cast<int>(input.size())) != 0) {
        return std::nullopt;
    }
    if (SDL_AudioStreamFlush(stream.get()) != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    if (out.empty()) {
        return out;
    }
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
    if (got < 0) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(got));
    return out;
}

}  // namespace pellora::ui
