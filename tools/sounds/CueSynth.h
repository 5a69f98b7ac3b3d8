#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellora::tools {

inline constexpr int CueSampleRate = 22050;

struct SampleCue {
    std::string fileName;
    std::vector<std::int16_t> samples;  // mono at CueSampleRate
};

// The five cues the game looks for beside the program: three move clicks, a cheer for a win and
// a falling "oooh" for a loss. The same every time: the noise comes from a fixed seed.
std::vector<SampleCue> synthesiseSampleCues();

}  // namespace pellora::tools
