#pragma once

#include <string>

namespace pellora::ui {

// Starts a sound cue from a WAV file's full path and returns at once; the cue plays on while the
// caller carries on. A new cue stops the one still sounding. A path that cannot be played sounds
// the default alert instead, and no failure ever reaches the caller.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    virtual void play(const std::string& fullPath) noexcept = 0;
};

}  // namespace pellora::ui
