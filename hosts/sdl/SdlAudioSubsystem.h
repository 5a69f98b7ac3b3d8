#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace pellora::ui {

// A hold on SDL's audio subsystem: SDL counts the holds, brings the subsystem up with the first
// and takes it down with the last. Taking it up reads the audio library's configuration anew
// (ALSA's: some milliseconds of CPU), so what opens one device after another keeps a hold of its
// own between them.
class AudioSubsystemHold {
  public:
    // Nothing when the subsystem cannot come up (no audio driver).
    static std::optional<AudioSubsystemHold> take();
    AudioSubsystemHold(AudioSubsystemHold&& other) noexcept;
    AudioSubsystemHold& operator=(AudioSubsystemHold&& other) noexcept;
    AudioSubsystemHold(const AudioSubsystemHold&) = delete;
    AudioSubsystemHold& operator=(const AudioSubsystemHold&) = delete;
    ~AudioSubsystemHold();

  private:
    AudioSubsystemHold() = default;
    bool held_ = true;
};

// Keeps the audio subsystem up from one cue to the next, and lets it go once no cue has ended
// for LullTime: while up, SDL's ALSA driver wakes ten times a second to watch for new cards,
// which an idle game should not. The lull is told by an SDL event of `lullEvent`'s type, posted
// by SDL's timer thread, which sleeps until then.
class LingeringAudio {
  public:
    static constexpr std::chrono::seconds LullTime{30};

    explicit LingeringAudio(std::uint32_t lullEvent, std::chrono::milliseconds lull = LullTime)
        : lullEvent_(lullEvent), lull_(lull) {}
    LingeringAudio(const LingeringAudio&) = delete;
    LingeringAudio& operator=(const LingeringAudio&) = delete;
    ~LingeringAudio();

    // Before a device opens: the subsystem comes up, or stays.
    void keepUp();
    // Nothing sounds any more (a cue has ended, or no device opened): the lull starts again.
    void quiet();
    // The event of a lull's end: lets the subsystem go unless a cue has ended since that lull
    // began.
    void lullEnded();

  private:
    std::uint32_t lullEvent_;
    std::chrono::milliseconds lull_;
    std::optional<AudioSubsystemHold> hold_;
    std::chrono::steady_clock::time_point lastQuiet_{};
    int timer_ = 0;  // SDL's number for the latest lull's timer
};

}  // namespace pellora::ui
