#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/sound/ByteSource.h"
#include "ui/sound/WavParser.h"

namespace pellora::ui {

// A cue on its way to the sound card: its samples are read from their source a block at a time
// and converted to the device's sample format, channel count and rate as the device asks for
// them. What it holds is a few blocks, however long the cue.
class CueStream {
    struct MadeKey {
        explicit MadeKey() = default;
    };
    struct StreamDeleter {
        void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
    };

  public:
    // The cue of a WAV file; nothing when it is not one that can be played.
    static std::unique_ptr<CueStream> openFile(const std::string& path,
                                               const SDL_AudioSpec& device);
    // Nothing when SDL cannot convert this layout to the device's.
    static std::unique_ptr<CueStream> open(std::unique_ptr<ByteSource> source,
                                           const WavSamples& samples, const SDL_AudioSpec& device);

    CueStream(MadeKey, std::unique_ptr<ByteSource> source, const WavSamples& samples,
              SDL_AudioStream* stream, std::uint64_t deviceBytes);

    // Writes the next bytes of the cue into `out` (a whole number of device frames) and says how
    // many; fewer than asked only once the cue is over.
    std::size_t read(std::span<std::uint8_t> out);

  private:
    // Hands SDL the next block of samples, or silence once they are all in; false when no more
    // can come.
    bool feed();

    std::unique_ptr<ByteSource> source_;
    WavSamples samples_;
    std::unique_ptr<SDL_AudioStream, StreamDeleter> stream_;
    std::uint64_t sourceRead_ = 0;
    // The cue's length on the device, counted out exactly: SDL's resampler holds back the last
    // frames of its input until more follows, so silence is fed after the cue and cut off here.
    std::uint64_t deviceBytesLeft_;
    std::uint64_t silenceLeft_;  // bytes of silence SDL may still be fed after the samples
    std::vector<std::uint8_t> block_;
    std::vector<std::uint8_t> widened_;
};

}  // namespace pellora::ui
