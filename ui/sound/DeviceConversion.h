#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/sound/PcmView.h"

namespace pellora::ui {

// Turns samples into the byte stream the audio device plays: its sample format, channel count
// and rate. Gives nothing when SDL cannot convert this layout.
std::optional<std::vector<std::uint8_t>> convertForDevice(const PcmView& pcm,
                                                          const SDL_AudioSpec& device);

}  // namespace pellora::ui
