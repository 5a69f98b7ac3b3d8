// Feeds arbitrary bytes to the WAV reader and, when it accepts them, converts the samples for a
// typical sound card, as the player does with any file it finds beside the program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "ui/sound/DeviceConversion.h"
#include "ui/sound/WavParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const std::optional<pellora::ui::PcmView> pcm = pellora::ui::parseWav(file);
    if (!pcm) {
        return 0;
    }
    const std::size_t frameBytes =
        static_cast<std::size_t>(pellora::ui::bytesPerSample(pcm->format)) * pcm->channels;
    if (pcm->samples.data() < data || pcm->samples.data() + pcm->samples.size() > data + size ||
        pcm->samples.size() != pcm->frameCount() * frameBytes) {
        std::abort();
    }
    SDL_AudioSpec device{};
    device.freq = 48000;
    device.format = AUDIO_F32SYS;
    device.channels = 2;
    const auto converted = pellora::ui::convertForDevice(*pcm, device);
    if (converted && converted->size() % 8 != 0) {
        std::abort();
    }
    return 0;
}
