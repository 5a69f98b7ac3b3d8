/*
 * Declares a sample converter that owns an SDL_AudioStream, without needing SDL's headers.
 */
#pragma once

#include <memory>

#include "ui/sound/AudioFormat.h"
#include "ui/sound/SampleConverter.h"

struct _SDL_AudioStream;
typedef struct _SDL_AudioStream SDL_AudioStream;

namespace pellora::ui {

// SDL's audio stream as a converter.
class SdlSampleConverter final : public SampleConverter {
    // make_unique needs a public constructor; since this type is private and its constructor
    // explicit, outside code cannot make the key, so converters come from make().
    struct MadeKey {
        explicit MadeKey() = default;
    };
    struct StreamDeleter {
        void operator()(SDL_AudioStream* stream) const;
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
