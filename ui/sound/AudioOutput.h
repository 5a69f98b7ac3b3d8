#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/sound/CueStream.h"

namespace pellora::ui {

// What the player asks of the sound card; the card may answer with any format, and every cue
// is converted to what it answers.
struct AudioRequest {
    int frequency = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    // Frames per device buffer: small enough that a click sounds with the press.
    int bufferFrames = 512;
};

// An open sound output that plays one cue at a time.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // The format every cue is converted to.
    virtual const SDL_AudioSpec& spec() const = 0;
    // Stops whatever is still sounding and plays `cue`; nothing plays silence.
    virtual void play(std::unique_ptr<CueStream> cue) = 0;
    // Whether the current cue has played out and its end been announced: closing the output
    // now cuts nothing off.
    virtual bool finished() const = 0;
    // Whether the sound card went away under the open output (unplugged, or the sound server
    // restarted): nothing played on it is heard any more.
    virtual bool lost() const = 0;
};

// Opens an output for `request` that posts an SDL event of `endEvent` when its cue has played
// out (0 posts none); nothing when no output can be opened now.
using OpenAudioOutput = std::function<std::unique_ptr<AudioOutput>(const AudioRequest& request,
                                                                   std::uint32_t endEvent)>;

}  // namespace pellora::ui
