#include "ui/sound/AudioDevice.h"

#include <algorithm>

namespace pellora::ui {

namespace {

// The end of a cue is announced only after this many whole buffers of silence, so that the
// cue's last samples have left SDL's buffer before anyone closes the device.
constexpr int SilentBuffersBeforeEnd = 2;

}  // namespace

std::unique_ptr<AudioOutput> AudioDevice::open(const AudioRequest& request,
                                               std::uint32_t endEvent) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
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
    // The device starts paused, so SDL does not call the callback yet: no lock needed.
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
    const std::span<std::uint8_t> buffer(stream, static_cast<std::size_t>(length));
    const std::size_t n = feed.cue ? feed.cue->read(buffer) : 0;
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(n), buffer.end(), feed.silence);
    if (n == 0 && !feed.endPosted && ++feed.silentBuffers >= SilentBuffersBeforeEnd) {
        feed.endPosted = true;
        if (feed.endEvent != 0) {
            SDL_Event event{};
            event.type = feed.endEvent;
            SDL_PushEvent(&event);
        }
    }
}

void AudioDevice::play(std::unique_ptr<CueStream> cue) {
    // The cue that was playing is freed outside the lock, so the audio thread never waits for it.
    SDL_LockAudioDevice(id_);
    std::swap(feed_->cue, cue);
    feed_->silentBuffers = 0;
    feed_->endPosted = false;
    SDL_UnlockAudioDevice(id_);
}

bool AudioDevice::finished() const {
    SDL_LockAudioDevice(id_);
    const bool done = feed_->endPosted;
    SDL_UnlockAudioDevice(id_);
    return done;
}

bool AudioDevice::lost() const {
    // SDL keeps a lost device's thread running on silence, and reports the device stopped.
    return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED;
}

}  // namespace pellora::ui
