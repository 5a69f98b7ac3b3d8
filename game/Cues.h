#pragma once

#include <string_view>

#include "model/Commands.h"

namespace pellora::game {

// The sound cues: WAV files looked for in the program's folder.

// The cue of each arrow's move: three cues serve the six arrows.
std::string_view moveCue(model::Command command);

inline constexpr std::string_view WinCue = "cheering.wav";
inline constexpr std::string_view LossCue = "oooh.wav";

}  // namespace pellora::game
