#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "hosts/sdl/SdlAudioSubsystem.h"
#include "ui/sound/AudioOutput.h"

namespace pellora::ui {

// The SDL event types on which an output's audio thread reaches the window's thread: the feed
// wants more of the cue, or the cue has played out (0 for one SDL had no number to spare); and
// SDL's own for a sound card that went away; the end of a lull between cues (see LingeringAudio).
// With them, what keeps the host's audio driver from
// complaining on the terminal about a missing card, where its driver does (called at every try
// to open a device).
struct AudioEvents {
    std::uint32_t moreWanted = 0;
    std::uint32_t playedOut = 0;
    std::uint32_t cardRemoved = 0;
    std::uint32_t lullEnded = 0;
    std::function<void()> quietDriver;
};

AudioEvents registerAudioEvents(std::function<void()> quietDriver = {});

// One open, running output device on SDL's audio subsystem. Holding the subsystem here keeps it
// out of program start-up: it is brought up with a cue, and let go with the device.
class SdlAudioOutput final : public AudioOutput {
    // Only open() can name this, so only open() makes an output.
    struct OpenedKey {
        explicit OpenedKey() = default;
    };
    // What the audio thread reads: the feed, made once the card's format is known, and the
    // events it posts.
    struct Shared {
        AudioEvents events;
        std::optional<CueFeed> feed;
    };

  public:
    // Nothing when there is no audio driver or no device to open; the audio library's own
    // complaints about a missing card are kept off the terminal.
    static std::unique_ptr<AudioOutput> open(const AudioRequest& request,
                                             const AudioEvents& events);

    SdlAudioOutput(OpenedKey, AudioSubsystemHold subsystem, std::uint32_t id,
                   const AudioFormat& format, std::unique_ptr<Shared> shared)
        : subsystem_(std::move(subsystem)), id_(id), format_(format), shared_(std::move(shared)) {}
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    const AudioFormat& format() const override { return format_; }
    std::unique_ptr<SampleConverter> converterFrom(const AudioFormat& cue) const override;
    CueFeed& feed() override { return *shared_->feed; }
    bool lost() const override;

  private:
    // SDL's audio callback: copies from the feed and passes on what the feed asks for.
    static void fill(void* shared, std::uint8_t* stream, int length);

    AudioSubsystemHold subsystem_;  // let go after the device is closed
    std::uint32_t id_;              // SDL's number for the device
    AudioFormat format_;
    std::unique_ptr<Shared> shared_;
};

}  // namespace pellora::ui
