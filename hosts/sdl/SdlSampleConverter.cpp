/*
 * Converts samples through an SDL_AudioStream. make() maps both layouts to SDL's formats and opens
 * the stream, which the converter then owns; put() feeds it source bytes and get() draws out
 * converted ones, with the stream buffering in between.
 */
#include "hosts/sdl/SdlSampleConverter.h"

#include <SDL.h>

#include "hosts/sdl/SdlAudioFormat.h"

namespace pellora::ui {

std::optional<SDL_AudioFormat> sdlFormatOf(SampleFormat format) {
    switch (format) {
        case SampleFormat::U8:
            return AUDIO_U8;
        case SampleFormat::S16:
            return AUDIO_S16LSB;
        case SampleFormat::S32:
            return AUDIO_S32LSB;
        case SampleFormat::F32:
            return AUDIO_F32LSB;
        // SDL 2 has no 24-bit format, so make() returns null when either side is S24.
        case SampleFormat::S24:
            break;
    }
    return std::nullopt;
}

void SdlSampleConverter::StreamDeleter::operator()(SDL_AudioStream* stream) const {
    SDL_FreeAudioStream(stream);
}

std::unique_ptr<SampleConverter> SdlSampleConverter::make(const AudioFormat& from,
                                                          const AudioFormat& to) {
    const std::optional<SDL_AudioFormat> fromFormat = sdlFormatOf(from.sample);
    const std::optional<SDL_AudioFormat> toFormat = sdlFormatOf(to.sample);
    if (!fromFormat || !toFormat)
        return nullptr;
    SDL_AudioStream* const stream =
        SDL_NewAudioStream(*fromFormat, static_cast<Uint8>(from.channels), from.rate, *toFormat,
                           static_cast<Uint8>(to.channels), to.rate);
    if (stream == nullptr)
        return nullptr;
    return std::make_unique<SdlSampleConverter>(MadeKey{}, stream);
}

// Sizes are in bytes and must be whole frames: for S16 stereo a frame is 4 bytes, and SDL refuses
// 10.
bool SdlSampleConverter::put(std::span<const std::uint8_t> samples) {
    return SDL_AudioStreamPut(stream_.get(), samples.data(), static_cast<int>(samples.size())) == 0;
}

std::size_t SdlSampleConverter::get(std::span<std::uint8_t> out) {
    const int got = SDL_AudioStreamGet(stream_.get(), out.data(), static_cast<int>(out.size()));
    // SDL returns -1 on an error, which reads here as 0, the same as nothing ready.
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

}  // namespace pellora::ui
