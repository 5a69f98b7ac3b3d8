#pragma once

#include <cstdint>
#include <vector>

#include "ui/sound/PcmView.h"

namespace pellora::ui {

// The short two-note chime that stands in for any cue that cannot be played. It is built in, so
// that it sounds even when every file beside the program is gone.
class AlertSound {
  public:
    static constexpr int SampleRate = 22050;

    AlertSound();

    PcmView view() const { return {SampleFormat::S16, 1, SampleRate, bytes_}; }

  private:
    std::vector<std::uint8_t> bytes_;  // 16-bit little-endian mono
};

}  // namespace pellora::ui
