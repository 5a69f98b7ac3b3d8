#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "ui/sound/AudioFormat.h"
#include "ui/sound/SampleConverter.h"

namespace pellora::ui {

// SDL's format for samples of `format`; nothing for one SDL has no format for (24 bits).
std::optional<SDL_AudioFormat> sdlFormatOf(SampleFormat format);

// SDL's audio stream as a converter.
class SdlSampleConverter final : public SampleConverter {
    struct MadeKey {
        explicit MadeKey() = default;
    };
    struct StreamDeleter {
        void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
    };

  public:
    // Nothing when SDL cannot convert between these layouts.
    static std::unique_ptr<SampleConverter> make(const AudioFormat& from, const AudioFormat& to);

    SdlSampleConverter(MadeKey, SDL_AudioStream* stream) : stream_(stream) {}

    bool put(std::span<const std::uint8_t> samples) override;
    std::size_t get(std::span<std::uint8_t> out) override;

  private:
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream_;
};

}  // namespace pellora::ui
