#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pellora::ui {

// Brings samples of a cue's layout to the sound card's: sample format, channel count and rate.
// A resampler holds back the last frames it was given until more follow.
class SampleConverter {
  public:
    virtual ~SampleConverter() = default;

    // False when the samples cannot be taken.
    virtual bool put(std::span<const std::uint8_t> samples) = 0;
    // Writes what is ready into `out`, whole frames only, and says how many bytes.
    virtual std::size_t get(std::span<std::uint8_t> out) = 0;
};

}  // namespace pellora::ui
