#pragma once

#include <SDL.h>

#include <optional>

#include "ui/sound/PcmView.h"

namespace pellora::ui {

// SDL's format for samples of `format`; nothing for one SDL has no format for (24 bits).
std::optional<SDL_AudioFormat> sdlFormatOf(SampleFormat format);

}  // namespace pellora::ui
