#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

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

// SDL's audio subsystem with one open, running output device that plays one cue at a time.
// Owning the subsystem here keeps it out of program start-up: it is brought up with a cue.
// SDL's audio thread runs for as long as the device is open, even through silence, so the
// device announces when its cue has played out: it posts an SDL event of `endEvent` (from the
// audio thread, once per cue), on which the owner can close it.
class AudioDevice {
    // Only open() can name this, so only open() makes a device.
    struct OpenedKey {
        explicit OpenedKey() = default;
    };

    // What the audio thread plays: the current cue and how far it has got. Shared with that
    // thread under SDL's device lock.
    struct Feed {
        std::vector<std::uint8_t> cue;
        std::size_t played = 0;
        std::uint8_t silence = 0;
        std::uint32_t endEvent = 0;
        int silentBuffers = 0;  // whole buffers of silence handed out since the cue ran out
        bool endPosted = true;  // nothing to announce before the first cue
    };

  public:
    // Nothing when there is no audio driver or no device to open. An `endEvent` of 0 posts no
    // events.
    static std::unique_ptr<AudioDevice> open(const AudioRequest& request, std::uint32_t endEvent);

    AudioDevice(OpenedKey, SDL_AudioDeviceID id, const SDL_AudioSpec& spec,
                std::unique_ptr<Feed> feed)
        : id_(id), spec_(spec), feed_(std::move(feed)) {}
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    const SDL_AudioSpec& spec() const { return spec_; }
    // Stops whatever is still sounding and plays `bytes` (in the device's format).
    void play(std::span<const std::uint8_t> bytes);
    // Bytes of the current cue not yet handed to the device.
    std::size_t bytesLeft() const;
    // Whether the current cue has played out and its end been announced: closing the device
    // now cuts nothing off.
    bool finished() const;

  private:
    // SDL's audio callback: the next `length` bytes of the cue, silence after it.
    static void SDLCALL fill(void* feed, Uint8* stream, int length);

    SDL_AudioDeviceID id_;
    SDL_AudioSpec spec_;
    std::unique_ptr<Feed> feed_;
};

}  // namespace pellora::ui
