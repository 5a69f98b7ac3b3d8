#include "ui/sound/AudioDevice.h"

namespace pellora::ui {

std::unique_ptr<AudioDevice> AudioDevice::open(const AudioRequest& request) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = request.frequency;
    wanted.format = request.format;
    wanted.channels = static_cast<Uint8>(request.channels);
    wanted.samples = static_cast<Uint16>(request.bufferFrames);
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // An empty queue plays silence, so the device can run from the start.
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<AudioDevice>(OpenedKey{}, id, obtained);
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::replaceQueued(std::span<const std::uint8_t> bytes) {
    // Locked, so the device never plays the gap between the old cue and the new one.
    SDL_LockAudioDevice(id_);
    SDL_ClearQueuedAudio(id_);
    if (!bytes.empty()) {
        SDL_QueueAudio(id_, bytes.data(), static_cast<Uint32>(bytes.size()));
    }
    SDL_UnlockAudioDevice(id_);
}

std::size_t AudioDevice::queuedBytes() const {
    return SDL_GetQueuedAudioSize(id_);
}

}  // namespace pellora::ui
