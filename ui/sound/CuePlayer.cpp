#include "ui/sound/CuePlayer.h"

#include <algorithm>
#include <cstdint>

namespace pellora::ui {
namespace {

// Converted in pieces of this many frames on their way into the feed.
constexpr std::size_t BlockFrames = 4096;

}  // namespace

CuePlayer::CuePlayer(AudioRequest request, OpenAudioOutput openOutput, base::FileAccess& files,
                     Clock clock)
    : request_(request), openOutput_(std::move(openOutput)), files_(files),
      clock_(std::move(clock)) {}

void CuePlayer::play(const std::string& fullPath) noexcept {
    try {
        if (output_ && output_->lost())
            output_.reset();
        if (!output_ && !openOutput())
            return;
        std::unique_ptr<CueStream> cue = streamFor(fullPath);
        output_->feed().startCue();
        cue_ = std::move(cue);
        // A quarter of a second gets the cue going: the output asks for the rest at once, and
        // the loop converts it after this event, so that a click's own repaint does not wait
        // for it; what comes next (a message box opening) has that long before the cue runs dry.
        const AudioFormat& format = output_->format();
        pump(static_cast<std::size_t>(format.rate / 4) * format.frameBytes());
    } catch (...) {
        // Out of memory while preparing a cue: that cue is skipped, the game goes on.
    }
}

void CuePlayer::refill() noexcept {
    try {
        pump(SIZE_MAX);
    } catch (...) {
        // Out of memory while converting: the cue ends where it got to.
        cue_.reset();
        if (output_)
            output_->feed().endCue();
    }
}

void CuePlayer::releaseIdleDevice() {
    if (output_ && (output_->feed().playedOut() || output_->lost())) {
        cue_.reset();
        output_.reset();
    }
}

bool CuePlayer::openOutput() {
    const auto now = clock_();
    if (nextTry_ && now < *nextTry_)
        return false;
    output_ = openOutput_(request_);
    if (!output_) {
        nextTry_ = now + RetryAfter;
        return false;
    }
    nextTry_.reset();
    block_.resize(BlockFrames * output_->format().frameBytes());
    return true;
}

void CuePlayer::pump(std::size_t upTo) {
    if (!output_)
        return;
    CueFeed& feed = output_->feed();
    if (!cue_) {
        feed.endCue();  // not even the alert could be made: the output plays out silence
        return;
    }
    for (std::size_t room = std::min(feed.room(), upTo); room > 0;
         room = std::min(feed.room(), upTo)) {
        const std::span<std::uint8_t> piece = std::span(block_).first(std::min(room, block_.size()));
        const std::size_t got = cue_->read(piece);
        feed.put(piece.first(got));
        upTo -= got;
        if (got < piece.size()) {
            cue_.reset();
            feed.endCue();
            return;
        }
    }
}

MakeSampleConverter CuePlayer::converterMaker() const {
    return [&output = *output_](const AudioFormat& from) { return output.converterFrom(from); };
}

std::unique_ptr<CueStream> CuePlayer::streamFor(const std::string& path) {
    if (auto stream = CueStream::openFile(files_, path, output_->format(), converterMaker()))
        return stream;
    return alertStream();
}

std::unique_ptr<CueStream> CuePlayer::alertStream() {
    if (!alert_)
        alert_.emplace();
    const PcmView alert = alert_->view();
    const WavSamples samples{alert.format, alert.channels, alert.sampleRate, 0,
                             alert.samples.size()};
    return CueStream::open(std::make_unique<MemoryBytes>(alert.samples), samples,
                           output_->format(), converterMaker());
}

}  // namespace pellora::ui
