#pragma once

#include <functional>
#include <memory>

#include "ui/sound/AudioFormat.h"
#include "ui/sound/CueFeed.h"
#include "ui/sound/SampleConverter.h"

namespace pellora::ui {

// What the player asks of the sound card; the card may answer with another rate or channel
// count, and every cue is converted to what it answers.
struct AudioRequest {
    AudioFormat format{SampleFormat::S16, 2, 44100};
    // Frames per device buffer: small enough that a click sounds with the press.
    int bufferFrames = 512;
};

// An open sound output that plays whatever reaches its feed. Its audio thread only copies from
// the feed; what the feed asks for on that thread (more of the cue, the cue's end) the output
// passes on to the window's thread, where the player answers it.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // The format every cue is converted to.
    virtual const AudioFormat& format() const = 0;
    // A converter from `cue`'s layout to format(); nothing when there is none.
    virtual std::unique_ptr<SampleConverter> converterFrom(const AudioFormat& cue) const = 0;
    virtual CueFeed& feed() = 0;
    // Whether the sound card went away under the open output (unplugged, or the sound server
    // restarted): nothing played on it is heard any more.
    virtual bool lost() const = 0;
};

// Opens an output for `request`; nothing when no output can be opened now. It says nothing
// either way: a machine without a sound card is no fault.
using OpenAudioOutput = std::function<std::unique_ptr<AudioOutput>(const AudioRequest& request)>;

}  // namespace pellora::ui
