#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "ui/sound/AudioFormat.h"

namespace pellora::ui {

// The bytes of the cue on its way to the sound card, between the window's thread, which reads
// the file and converts it, and the audio thread, which only copies them out. It holds about a
// second of sound whatever the cue's length; the audio thread asks for more when half of that has
// played, and announces the cue's end once its last samples have left.
class CueFeed {
  public:
    // What the audio thread has to pass on after taking a buffer; each is said once.
    struct Taken {
        bool wantsMore = false;  // half the feed is free and more of the cue is to come
        bool playedOut = false;  // the cue is over and its last samples have left the buffer
    };

    explicit CueFeed(const AudioFormat& device);
    CueFeed(const CueFeed&) = delete;
    CueFeed& operator=(const CueFeed&) = delete;

    // The window's thread. A new cue drops whatever of the last one is still queued.
    void startCue();
    std::size_t room() const;
    // At most room() bytes, whole frames.
    void put(std::span<const std::uint8_t> bytes);
    // Nothing more of this cue follows.
    void endCue();
    bool playedOut() const;

    // The audio thread: fills `out`, with silence where the cue has nothing (yet).
    Taken take(std::span<std::uint8_t> out);

  private:
    std::size_t roomLocked() const { return ring_.size() - queued_; }

    mutable std::mutex mutex_;
    std::vector<std::uint8_t> ring_;
    std::size_t start_ = 0;
    std::size_t queued_ = 0;
    std::uint8_t silence_;
    bool cueEnded_ = true;  // no cue before the first
    bool moreAsked_ = false;
    bool endAnnounced_ = true;
    int silentBuffers_ = 0;  // whole buffers of silence handed out since the cue ran out
};

}  // namespace pellora::ui
