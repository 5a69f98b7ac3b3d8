#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/sound/AudioDevice.h"
#include "ui/sound/CueCache.h"
#include "ui/sound/SoundPlayer.h"

namespace pellora::ui {

// Plays cues through SDL's audio on the caller's thread: the file is read, decoded and
// converted here (bounded in size and length), and SDL's own audio thread plays it out. Audio
// is brought up with a cue; if the first attempt fails, every cue is silent from then on.
// SDL's audio thread costs CPU for as long as the device is open, so the device is open only
// while a cue sounds: once a cue has played out, the player posts an event of cueEndEvent()
// from the audio thread, and the event loop answers it with releaseIdleDevice().
class SdlSoundPlayer final : public SoundPlayer {
  public:
    explicit SdlSoundPlayer(AudioRequest request = {});

    void play(const std::string& fullPath) noexcept override;

    // The SDL event type posted when a cue has played out; 0 when SDL had no type to spare.
    std::uint32_t cueEndEvent() const { return cueEndEvent_; }
    // Closes the device and takes audio down unless a cue is still sounding (a cue started
    // after the end event was posted keeps it open).
    void releaseIdleDevice();

    // Bytes of the current cue still waiting for the device; 0 when silent or without a device.
    std::size_t pendingBytes() const;
    // Whether audio has been brought up and a device is open.
    bool hasDevice() const { return device_ != nullptr; }

  private:
    bool ensureDevice();
    const std::vector<std::uint8_t>& deviceBytesFor(const std::string& path);
    const std::vector<std::uint8_t>& alertBytes();

    AudioRequest request_;
    std::uint32_t cueEndEvent_;
    bool audioMissing_ = false;
    // The format the cached cues were converted to.
    std::optional<SDL_AudioSpec> cachedFormat_;
    std::unique_ptr<AudioDevice> device_;
    CueCache cache_;
    std::optional<std::vector<std::uint8_t>> alert_;
};

}  // namespace pellora::ui
