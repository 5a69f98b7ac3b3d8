#include "ui/sound/CueFeed.h"

#include <algorithm>

namespace pellora::ui {
namespace {

// Half of it may play before the window's thread is asked for more: it has half a second to
// answer, through whatever it is busy with.
constexpr int FeedSeconds = 1;

// The end is announced only after this many whole buffers of silence, so that the cue's last
// samples have left SDL's buffer before anyone closes the device.
constexpr int SilentBuffersBeforeEnd = 2;

}  // namespace

CueFeed::CueFeed(const AudioFormat& device)
    : ring_(static_cast<std::size_t>(device.rate) * FeedSeconds * device.frameBytes()),
      silence_(device.sample == SampleFormat::U8 ? 0x80 : 0) {}

void CueFeed::startCue() {
    const std::scoped_lock lock(mutex_);
    start_ = 0;
    queued_ = 0;
    cueEnded_ = false;
    moreAsked_ = false;
    endAnnounced_ = false;
    silentBuffers_ = 0;
}

std::size_t CueFeed::room() const {
    const std::scoped_lock lock(mutex_);
    return roomLocked();
}

void CueFeed::put(std::span<const std::uint8_t> bytes) {
    const std::scoped_lock lock(mutex_);
    bytes = bytes.first(std::min(bytes.size(), roomLocked()));
    const std::size_t end = (start_ + queued_) % ring_.size();
    const std::size_t first = std::min(bytes.size(), ring_.size() - end);
    std::copy_n(bytes.begin(), first, ring_.begin() + static_cast<std::ptrdiff_t>(end));
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(first), bytes.end(), ring_.begin());
    queued_ += bytes.size();
    moreAsked_ = false;
}

void CueFeed::endCue() {
    const std::scoped_lock lock(mutex_);
    cueEnded_ = true;
}

bool CueFeed::playedOut() const {
    const std::scoped_lock lock(mutex_);
    return endAnnounced_;
}

CueFeed::Taken CueFeed::take(std::span<std::uint8_t> out) {
    const std::scoped_lock lock(mutex_);
    const std::size_t n = std::min(out.size(), queued_);
    const std::size_t first = std::min(n, ring_.size() - start_);
    std::copy_n(ring_.begin() + static_cast<std::ptrdiff_t>(start_), first, out.begin());
    std::copy_n(ring_.begin(), n - first, out.begin() + static_cast<std::ptrdiff_t>(first));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), silence_);
    start_ = (start_ + n) % ring_.size();
    queued_ -= n;

    Taken taken;
    if (!cueEnded_ && !moreAsked_ && roomLocked() >= ring_.size() / 2) {
        moreAsked_ = true;
        taken.wantsMore = true;
    }
    if (cueEnded_ && n == 0 && !endAnnounced_ && ++silentBuffers_ >= SilentBuffersBeforeEnd) {
        endAnnounced_ = true;
        taken.playedOut = true;
    }
    return taken;
}

}  // namespace pellora::ui
