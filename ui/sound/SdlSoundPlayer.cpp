#include "ui/sound/SdlSoundPlayer.h"

namespace pellora::ui {

namespace {

std::uint32_t registerEventType() {
    const Uint32 type = SDL_RegisterEvents(1);
    return type == static_cast<Uint32>(-1) ? 0 : type;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(AudioRequest request, OpenAudioOutput openOutput)
    : request_(request), openOutput_(std::move(openOutput)), cueEndEvent_(registerEventType()) {}

void SdlSoundPlayer::play(const std::string& fullPath) noexcept {
    try {
        if (output_ && output_->lost())
            output_.reset();
        // Tried at every cue: the sound card may come back at any time.
        if (!output_)
            output_ = openOutput_(request_, cueEndEvent_);
        if (output_)
            output_->play(streamFor(fullPath));
    } catch (...) {
        // Out of memory while preparing a cue: that cue is skipped, the game goes on.
    }
}

void SdlSoundPlayer::releaseIdleDevice() {
    if (output_ && (output_->finished() || output_->lost()))
        output_.reset();
}

std::unique_ptr<CueStream> SdlSoundPlayer::streamFor(const std::string& path) {
    if (auto stream = CueStream::openFile(path, output_->spec()))
        return stream;
    return alertStream();
}

std::unique_ptr<CueStream> SdlSoundPlayer::alertStream() {
    if (!alert_)
        alert_.emplace();
    const PcmView alert = alert_->view();
    const WavSamples samples{alert.format, alert.channels, alert.sampleRate, 0,
                             alert.samples.size()};
    return CueStream::open(std::make_unique<MemoryBytes>(alert.samples), samples, output_->spec());
}

}  // namespace pellora::ui
