#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/FileAccess.h"
#include "ui/sound/AlertSound.h"
#include "ui/sound/AudioOutput.h"
#include "ui/sound/CueStream.h"
#include "ui/sound/SoundPlayer.h"

namespace pellora::ui {

// Plays cues on an audio output. The caller's thread does all the reading and converting: it
// fills the output's feed when a cue starts and tops it up at each refill(), which answers the
// output's call for more; the output's audio thread only copies what is there, so a slow disk
// never stalls the sound, and a cue of any length plays in the feed's second of memory.
// An output is opened with a cue and kept only while a cue sounds, because its audio thread
// costs CPU for as long as it is open: releaseIdleDevice() answers the output's word that the
// cue has played out. An output the sound card went away from is dropped at the next cue, which
// opens a new one. When none can be opened (no sound card), cues are silent and no output is
// tried again for a while, so that a machine without sound spends nothing on every cue.
class CuePlayer final : public SoundPlayer {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds RetryAfter{10};

    // The cues' files are read through `files`.
    CuePlayer(AudioRequest request, OpenAudioOutput openOutput, base::FileAccess& files,
              Clock clock = &std::chrono::steady_clock::now);

    void play(const std::string& fullPath) noexcept override;
    // Tops the output's feed up with more of the cue.
    void refill() noexcept;
    // Closes the output when nothing sounds on it: its cue has played out, or the sound card has
    // gone away. A cue started since the output said its last one was over keeps it open.
    void releaseIdleDevice();

  private:
    bool openOutput();
    std::unique_ptr<CueStream> streamFor(const std::string& path);
    std::unique_ptr<CueStream> alertStream();
    MakeSampleConverter converterMaker() const;
    // Moves up to `upTo` bytes of the cue into the feed, as many as it has room for.
    void pump(std::size_t upTo);

    AudioRequest request_;
    OpenAudioOutput openOutput_;
    base::FileAccess& files_;
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> nextTry_;
    // Built at the first cue that needs it, and outliving the cue that may be playing it.
    std::optional<AlertSound> alert_;
    std::unique_ptr<CueStream> cue_;  // what of the cue is still to reach the feed
    std::vector<std::uint8_t> block_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace pellora::ui
