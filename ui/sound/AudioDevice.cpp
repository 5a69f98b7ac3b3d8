#include "ui/sound/AudioDevice.h"

#include <algorithm>
#include <cstring>

namespace pellora::ui {

namespace {

// The end of a cue is announced only after this many whole buffers of silence, so that the
// cue's last samples have left SDL's buffer before anyone closes the device.
constexpr int kSilentBuffersBeforeEnd = 2;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(const AudioRequest& request,
                                               std::uint32_t endEvent) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    auto feed = std::make_unique<Feed>();
    feed->endEvent = endEvent;
    SDL_AudioSpec wanted{};
    wanted.freq = request.frequency;
    wanted.format = request.format;
    wanted.channels = static_cast<Uint8>(request.channels);
    wanted.samples = static_cast<Uint16>(request.bufferFrames);
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = feed.get();
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The thread is not running yet: no lock needed.
    feed->silence = obtained.silence;
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<AudioDevice>(OpenedKey{}, id, obtained, std::move(feed));
}

AudioDevice::~AudioDevice() {
    // Stops the audio thread before the feed it reads goes away.
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL AudioDevice::fill(void* userdata, Uint8* stream, int length) {
    Feed& feed = *static_cast<Feed*>(userdata);
    const std::size_t wanted = static_cast<std::size_t>(length);
    const std::size_t n = std::min(wanted, feed.cue.size() - feed.played);
    if (n > 0) {
        std::memcpy(stream, feed.cue.data() + feed.played, n);
        feed.played += n;
    }
    std::memset(stream + n, feed.silence, wanted - n);
    if (n == 0 && !feed.endPosted && ++feed.silentBuffers >= kSilentBuffersBeforeEnd) {
        feed.endPosted = true;
        if (feed.endEvent != 0) {
            SDL_Event event{};
            event.type = feed.endEvent;
            SDL_PushEvent(&event);
        }
    }
}

void AudioDevice::play(std::span<const std::uint8_t> bytes) {
    // The copy is made outside the lock, so the audio thread never waits for it; the old cue is
    // freed outside it too.
    std::vector<std::uint8_t> next(bytes.begin(), bytes.end());
    SDL_LockAudioDevice(id_);
    std::swap(feed_->cue, next);
    feed_->played = 0;
    feed_->silentBuffers = 0;
    feed_->endPosted = false;
    SDL_UnlockAudioDevice(id_);
}

std::size_t AudioDevice::bytesLeft() const {
    SDL_LockAudioDevice(id_);
    const std::size_t left = feed_->cue.size() - feed_->played;
    SDL_UnlockAudioDevice(id_);
    return left;
}

bool AudioDevice::finished() const {
    SDL_LockAudioDevice(id_);
    const bool done = feed_->endPosted;
    SDL_UnlockAudioDevice(id_);
    return done;
}

}  // namespace pellora::ui
