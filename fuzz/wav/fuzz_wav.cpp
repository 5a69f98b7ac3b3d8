// Feeds arbitrary bytes to the WAV reader and, when it accepts them, streams the samples out
// converted for a typical sound card, as the player does with any file it finds beside the
// program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "hosts/sdl/SdlSampleConverter.h"
#include "ui/sound/CueStream.h"
#include "ui/sound/WavParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    pellora::ui::MemoryBytes bytes(file);
    const std::optional<pellora::ui::WavSamples> samples = pellora::ui::parseWav(bytes);
    if (!samples)
        return 0;
    if (samples->offset > size || samples->bytes > size - samples->offset ||
        samples->bytes % samples->frameBytes() != 0)
        std::abort();
    constexpr pellora::ui::AudioFormat device{pellora::ui::SampleFormat::F32, 2, 48000};
    const auto stream =
        pellora::ui::CueStream::open(std::make_unique<pellora::ui::MemoryBytes>(file), *samples,
                                     device, [device](const pellora::ui::AudioFormat& from) {
                                         return pellora::ui::SdlSampleConverter::make(from, device);
                                     });
    if (!stream)
        return 0;
    std::vector<std::uint8_t> buffer(4096);
    while (const std::size_t n = stream->read(buffer))
        if (n % 8 != 0)
            std::abort();
    return 0;
}
