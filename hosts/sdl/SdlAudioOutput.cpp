#include "hosts/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <utility>

#include "hosts/sdl/SdlAudioFormat.h"
#include "hosts/sdl/SdlSampleConverter.h"

namespace pellora::ui {
namespace {

std::uint32_t registeredEventType() {
    const Uint32 type = SDL_RegisterEvents(1);
    return type == static_cast<Uint32>(-1) ? 0 : type;
}

void post(std::uint32_t type) {
    if (type == 0)
        return;
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

}  // namespace

AudioEvents registerAudioEvents(std::function<void()> quietDriver) {
    return {registeredEventType(), registeredEventType(), SDL_AUDIODEVICEREMOVED,
            registeredEventType(), std::move(quietDriver)};
}

std::unique_ptr<AudioOutput> SdlAudioOutput::open(const AudioRequest& request,
                                                  const AudioEvents& events) {
    const std::optional<SDL_AudioFormat> sdlFormat = sdlFormatOf(request.format.sample);
    if (!sdlFormat)
        return nullptr;
    if (events.quietDriver)
        events.quietDriver();
    std::optional<AudioSubsystemHold> subsystem = AudioSubsystemHold::take();
    if (!subsystem)
        return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = request.format.rate;
    wanted.format = *sdlFormat;
    wanted.channels = static_cast<Uint8>(request.format.channels);
    wanted.samples = static_cast<Uint16>(request.bufferFrames);
    wanted.callback = &SdlAudioOutput::fill;
    auto shared = std::make_unique<Shared>();
    shared->events = events;
    wanted.userdata = shared.get();
    SDL_AudioSpec obtained{};
    // The card may pick its rate and channels; SDL keeps the sample format the cues are made in.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                                SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (id == 0)
        return nullptr;
    const AudioFormat format{request.format.sample, obtained.channels, obtained.freq};
    // The device starts paused, so SDL does not call the callback before it has its feed.
    shared->feed.emplace(format);
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<SdlAudioOutput>(OpenedKey{}, std::move(*subsystem), id, format,
                                            std::move(shared));
}

SdlAudioOutput::~SdlAudioOutput() {
    // Stops the audio thread before the feed it reads goes away.
    SDL_CloseAudioDevice(id_);
}

std::unique_ptr<SampleConverter> SdlAudioOutput::converterFrom(const AudioFormat& cue) const {
    return SdlSampleConverter::make(cue, format_);
}

void SdlAudioOutput::fill(void* userdata, std::uint8_t* stream, int length) {
    Shared& shared = *static_cast<Shared*>(userdata);
    const CueFeed::Taken taken =
        shared.feed->take(std::span<std::uint8_t>(stream, static_cast<std::size_t>(length)));
    if (taken.wantsMore)
        post(shared.events.moreWanted);
    if (taken.playedOut)
        post(shared.events.playedOut);
}

bool SdlAudioOutput::lost() const {
    // SDL keeps a lost device's thread running on silence, and reports the device stopped.
    return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED;
}

}  // namespace pellora::ui
