#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/FileAccess.h"
#include "ui/sound/AudioFormat.h"
#include "ui/sound/RandomAccessBytes.h"
#include "ui/sound/SampleConverter.h"
#include "ui/sound/WavParser.h"

namespace pellora::ui {

// Makes the converter from a cue's layout to the sound card's; nothing when there is none.
using MakeSampleConverter =
    std::function<std::unique_ptr<SampleConverter>(const AudioFormat& from)>;

// A cue on its way to the sound card: its samples are read from their source a block at a time
// and converted to the device's sample format, channel count and rate as they are asked for.
// What it holds is a few blocks, however long the cue; a short cue's samples are read whole when
// it starts, so that it plays as its file was then even if the file is written over.
class CueStream {
    struct MadeKey {
        explicit MadeKey() = default;
    };

  public:
    // The cue of a WAV file; nothing when it is not one that can be played.
    static std::unique_ptr<CueStream> openFile(base::FileAccess& files, const std::string& path,
                                               const AudioFormat& device,
                                               const MakeSampleConverter& makeConverter);
    // Nothing when this layout cannot be converted to the device's.
    static std::unique_ptr<CueStream> open(std::unique_ptr<RandomAccessBytes> source,
                                           const WavSamples& samples, const AudioFormat& device,
                                           const MakeSampleConverter& makeConverter);

    CueStream(MadeKey, std::unique_ptr<RandomAccessBytes> source, const WavSamples& samples,
              std::unique_ptr<SampleConverter> converter, std::uint64_t deviceBytes);

    // Writes the next bytes of the cue into `out` (a whole number of device frames) and says how
    // many; fewer than asked only once the cue is over.
    std::size_t read(std::span<std::uint8_t> out);

  private:
    // Hands the converter the next block of samples, or silence once they are all in; false when
    // no more can come.
    bool feed();

    std::unique_ptr<RandomAccessBytes> source_;
    WavSamples samples_;
    std::unique_ptr<SampleConverter> converter_;
    std::uint64_t sourceRead_ = 0;
    // The cue's length on the device, counted out exactly: a resampler holds back the last
    // frames of its input until more follows, so silence is fed after the cue and cut off here.
    std::uint64_t deviceBytesLeft_;
    std::uint64_t silenceLeft_;  // bytes of silence the converter may still be fed
    std::vector<std::uint8_t> block_;
    std::vector<std::uint8_t> widened_;
};

}  // namespace pellora::ui
