#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/sound/PcmView.h"

namespace pellora::ui {

// Limits that keep one cue from stalling the window or eating memory.
inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 384000;
inline constexpr int kMaxChannels = 8;
inline constexpr int kMaxCueSeconds = 30;

// Reads a RIFF/WAVE image holding integer PCM (8, 16, 24 or 32 bits) or 32-bit float samples,
// plain or in the extensible layout. Anything else, and any file whose chunks do not fit in
// the image, gives nothing. The result points into `file`.
std::optional<PcmView> parseWav(std::span<const std::uint8_t> file);

}  // namespace pellora::ui
