#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/sound/AlertSound.h"
#include "ui/sound/AudioDevice.h"
#include "ui/sound/SoundPlayer.h"

namespace pellora::ui {

// Plays cues through SDL's audio. The caller's thread finds the file and reads its header; SDL's
// audio thread reads, converts and plays the samples as they are due, so a cue of any length
// starts at once and holds a few blocks of memory.
// An output is opened with a cue and kept only while a cue sounds, because SDL's audio thread
// costs CPU for as long as it is open: once a cue has played out, the output posts an event of
// cueEndEvent(), which the event loop answers with releaseIdleDevice(). An output the sound
// card went away from is dropped at the next cue, which opens a new one; while none can be
// opened, cues are silent.
class SdlSoundPlayer final : public SoundPlayer {
  public:
    explicit SdlSoundPlayer(AudioRequest request = {},
                            OpenAudioOutput openOutput = &AudioDevice::open);

    void play(const std::string& fullPath) noexcept override;

    // The SDL event type posted when a cue has played out; 0 when SDL had no type to spare.
    std::uint32_t cueEndEvent() const { return cueEndEvent_; }
    // Closes the output (and takes audio down) when nothing sounds on it: its cue has played
    // out, or the sound card has gone away. A cue started after the end event was posted keeps
    // it open. The event loop calls this on the cue's end and on SDL_AUDIODEVICEREMOVED.
    void releaseIdleDevice();

  private:
    std::unique_ptr<CueStream> streamFor(const std::string& path);
    std::unique_ptr<CueStream> alertStream();

    AudioRequest request_;
    OpenAudioOutput openOutput_;
    std::uint32_t cueEndEvent_;
    // Built at the first cue that needs it, and outliving the output that may be playing it.
    std::optional<AlertSound> alert_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace pellora::ui
