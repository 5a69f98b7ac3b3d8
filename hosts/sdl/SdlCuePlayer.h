#pragma once

#include <functional>

#include "hosts/sdl/SdlAudioOutput.h"
#include "ui/sound/CuePlayer.h"

namespace pellora::ui {

class EventLoop;

// The game's cues on SDL's audio, wired to the event loop: the cue is read and converted on the
// loop's thread whenever the audio thread has room for more. That thread runs while the device
// is open: it is closed whenever a cue is over, and when the sound card goes away under it (the
// next cue opens another). SDL's audio subsystem lingers between cues (LingeringAudio). Lives no
// longer than the loop.
class SdlCuePlayer {
  public:
    // `quietDriver` as for AudioEvents.
    SdlCuePlayer(EventLoop& loop, base::FileAccess& files, std::function<void()> quietDriver = {});
    SdlCuePlayer(const SdlCuePlayer&) = delete;
    SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

    CuePlayer& player() { return player_; }

  private:
    AudioEvents events_;
    LingeringAudio lingering_;
    CuePlayer player_;
};

}  // namespace pellora::ui
