#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "ui/sound/AudioOutput.h"
#include "ui/sound/CueStream.h"

namespace pellora::ui {

// SDL's audio subsystem with one open, running output device. Owning the subsystem here keeps
// it out of program start-up: it is brought up with a cue. SDL's audio thread runs for as long
// as the device is open, even through silence, so the device announces when its cue has played
// out: it posts an SDL event of `endEvent` (from the audio thread, once per cue), on which the
// owner can close it.
class AudioDevice final : public AudioOutput {
    // Only open() can name this, so only open() makes a device.
    struct OpenedKey {
        explicit OpenedKey() = default;
    };

    // What the audio thread plays: the current cue, read and converted on that thread as it
    // goes. Shared with that thread under SDL's device lock.
    struct Feed {
        std::unique_ptr<CueStream> cue;
        std::uint8_t silence = 0;
        std::uint32_t endEvent = 0;
        int silentBuffers = 0;  // whole buffers of silence handed out since the cue ran out
        bool endPosted = true;  // nothing to announce before the first cue
    };

  public:
    // Nothing when there is no audio driver or no device to open.
    static std::unique_ptr<AudioOutput> open(const AudioRequest& request, std::uint32_t endEvent);

    AudioDevice(OpenedKey, SDL_AudioDeviceID id, const SDL_AudioSpec& spec,
                std::unique_ptr<Feed> feed)
        : id_(id), spec_(spec), feed_(std::move(feed)) {}
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice() override;

    const SDL_AudioSpec& spec() const override { return spec_; }
    void play(std::unique_ptr<CueStream> cue) override;
    bool finished() const override;
    bool lost() const override;

  private:
    // SDL's audio callback: the next `length` bytes of the cue, silence after it.
    static void SDLCALL fill(void* feed, Uint8* stream, int length);

    SDL_AudioDeviceID id_;
    SDL_AudioSpec spec_;
    std::unique_ptr<Feed> feed_;
};

}  // namespace pellora::ui
