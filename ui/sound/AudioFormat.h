#pragma once

#include <cstddef>

#include "ui/sound/PcmView.h"

namespace pellora::ui {

// How a run of interleaved samples is laid out: a cue's file, or what a sound card takes.
struct AudioFormat {
    SampleFormat sample = SampleFormat::S16;
    int channels = 2;
    int rate = 44100;

    std::size_t frameBytes() const {
        return static_cast<std::size_t>(bytesPerSample(sample)) * static_cast<std::size_t>(channels);
    }
    bool operator==(const AudioFormat&) const = default;
};

}  // namespace pellora::ui
