#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>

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

// SDL's audio subsystem with one open, running output device, fed from SDL's own queue. Owning
// the subsystem here keeps it out of program start-up: it is brought up with the first cue.
class AudioDevice {
    // Only open() can name this, so only open() makes a device.
    struct OpenedKey {
        explicit OpenedKey() = default;
    };

  public:
    // Nothing when there is no audio driver or no device to open.
    static std::unique_ptr<AudioDevice> open(const AudioRequest& request);

    AudioDevice(OpenedKey, SDL_AudioDeviceID id, const SDL_AudioSpec& spec)
        : id_(id), spec_(spec) {}
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    const SDL_AudioSpec& spec() const { return spec_; }
    // Drops whatever is still waiting to sound and queues `bytes` (in the device's format).
    void replaceQueued(std::span<const std::uint8_t> bytes);
    std::size_t queuedBytes() const;

  private:
    SDL_AudioDeviceID id_;
    SDL_AudioSpec spec_;
};

}  // namespace pellora::ui
