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

// Plays cues through SDL's audio queue on the caller's thread: the file is read, decoded and
// converted here (bounded in size and length), and SDL's own audio thread plays it out. Audio
// is brought up with the first cue; if that fails, every cue is silent from then on.
class SdlSoundPlayer final : public SoundPlayer {
  public:
    explicit SdlSoundPlayer(AudioRequest request = {});

    void play(const std::string& fullPath) noexcept override;

    // Bytes of the current cue still waiting for the device; 0 when silent or without a device.
    std::size_t pendingBytes() const;
    // Whether audio has been brought up and a device is open.
    bool hasDevice() const { return device_ != nullptr; }

  private:
    bool ensureDevice();
    const std::vector<std::uint8_t>& deviceBytesFor(const std::string& path);
    const std::vector<std::uint8_t>& alertBytes();

    AudioRequest request_;
    bool deviceTried_ = false;
    std::unique_ptr<AudioDevice> device_;
    CueCache cache_;
    std::optional<std::vector<std::uint8_t>> alert_;
};

}  // namespace pellora::ui
