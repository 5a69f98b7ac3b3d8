#include "hosts/sdl/SdlAudioSubsystem.h"

#include <SDL.h>

#include <utility>

namespace pellora::ui {

std::optional<AudioSubsystemHold> AudioSubsystemHold::take() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::nullopt;
    return AudioSubsystemHold();
}

AudioSubsystemHold::AudioSubsystemHold(AudioSubsystemHold&& other) noexcept
    : held_(std::exchange(other.held_, false)) {}

AudioSubsystemHold& AudioSubsystemHold::operator=(AudioSubsystemHold&& other) noexcept {
    if (this != &other) {
        if (held_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

AudioSubsystemHold::~AudioSubsystemHold() {
    if (held_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

Uint32 postLullEnd(Uint32, void* type) {
    SDL_Event event{};
    event.type = static_cast<Uint32>(reinterpret_cast<std::uintptr_t>(type));
    SDL_PushEvent(&event);
    // Once.
    return 0;
}

}  // namespace

LingeringAudio::~LingeringAudio() {
    if (timer_ != 0)
        SDL_RemoveTimer(timer_);
}

void LingeringAudio::keepUp() {
    if (!hold_)
        hold_ = AudioSubsystemHold::take();
}

void LingeringAudio::quiet() {
    if (!hold_)
        return;
    lastQuiet_ = std::chrono::steady_clock::now();
    if (timer_ != 0)
        SDL_RemoveTimer(timer_);
    timer_ = lullEvent_ == 0 ? 0
                             : SDL_AddTimer(static_cast<Uint32>(lull_.count()), &postLullEnd,
                                            reinterpret_cast<void*>(std::uintptr_t{lullEvent_}));
    // With nothing to tell the lull's end, the subsystem goes at once, as it does with its
    // device.
    if (timer_ == 0)
        hold_.reset();
}

void LingeringAudio::lullEnded() {
    // A lull's event may have been waiting while a later cue ended: that cue's lull has hardly
    // begun. SDL's timer counts whole milliseconds and may fire a little early by this clock.
    if (std::chrono::steady_clock::now() - lastQuiet_ < lull_ / 2)
        return;
    timer_ = 0;
    hold_.reset();
}

}  // namespace pellora::ui
