#include "ui/sound/CueStream.h"

#include <algorithm>

#include "ui/sound/CueFile.h"

namespace pellora::ui {
namespace {

// Each block is converted whole before any of it is played, so a small one keeps the wait for a
// cue's first sound short (bench_sound: BM_LongCueFirstBuffer).
constexpr std::size_t BlockBytes = 4096;

SDL_AudioFormat sdlFormatOf(SampleFormat format) {
    switch (format) {
        case SampleFormat::U8:
            return AUDIO_U8;
        case SampleFormat::S16:
            return AUDIO_S16LSB;
        case SampleFormat::S24:  // widened to 32 bits first; SDL has no 24-bit format
        case SampleFormat::S32:
            return AUDIO_S32LSB;
        case SampleFormat::F32:
            return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

// Each 3-byte sample becomes the top three bytes of a 32-bit one, keeping its sign and scale.
void widen24To32(std::span<const std::uint8_t> samples, std::vector<std::uint8_t>& wide) {
    wide.clear();
    for (std::size_t i = 0; i + 3 <= samples.size(); i += 3) {
        wide.push_back(0);
        wide.insert(wide.end(), samples.begin() + static_cast<std::ptrdiff_t>(i),
                    samples.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
}

std::uint64_t deviceBytesOf(const WavSamples& samples, const SDL_AudioSpec& device) {
    const std::uint64_t frames = samples.bytes / samples.frameBytes();
    const auto rate = static_cast<std::uint64_t>(samples.sampleRate);
    const std::uint64_t deviceFrames =
        (frames * static_cast<std::uint64_t>(device.freq) + rate / 2) / rate;
    return deviceFrames * SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
}

}  // namespace

std::unique_ptr<CueStream> CueStream::openFile(const std::string& path,
                                               const SDL_AudioSpec& device) {
    std::unique_ptr<CueFile> file = CueFile::open(path);
    if (!file)
        return nullptr;
    const std::optional<WavSamples> samples = parseWav(*file);
    if (!samples)
        return nullptr;
    return open(std::move(file), *samples, device);
}

std::unique_ptr<CueStream> CueStream::open(std::unique_ptr<ByteSource> source,
                                           const WavSamples& samples, const SDL_AudioSpec& device) {
    SDL_AudioStream* const stream =
        SDL_NewAudioStream(sdlFormatOf(samples.format), static_cast<Uint8>(samples.channels),
                           samples.sampleRate, device.format, device.channels, device.freq);
    if (stream == nullptr)
        return nullptr;
    return std::make_unique<CueStream>(MadeKey{}, std::move(source), samples, stream,
                                       deviceBytesOf(samples, device));
}

CueStream::CueStream(MadeKey, std::unique_ptr<ByteSource> source, const WavSamples& samples,
                     SDL_AudioStream* stream, std::uint64_t deviceBytes)
    : source_(std::move(source)),
      samples_(samples),
      stream_(stream),
      deviceBytesLeft_(deviceBytes),
      // A second of silence is far more than any resampler holds back.
      silenceLeft_(static_cast<std::uint64_t>(samples.sampleRate) * samples.frameBytes()),
      block_(BlockBytes / samples.frameBytes() * samples.frameBytes()) {}

std::size_t CueStream::read(std::span<std::uint8_t> out) {
    std::size_t written = 0;
    while (written < out.size() && deviceBytesLeft_ > 0) {
        const auto wanted =
            static_cast<int>(std::min<std::uint64_t>(out.size() - written, deviceBytesLeft_));
        const int got = SDL_AudioStreamGet(stream_.get(), out.data() + written, wanted);
        if (got > 0) {
            written += static_cast<std::size_t>(got);
            deviceBytesLeft_ -= static_cast<std::uint64_t>(got);
        } else if (got < 0 || !feed()) {
            deviceBytesLeft_ = 0;
        }
    }
    return written;
}

bool CueStream::feed() {
    const std::uint64_t left = samples_.bytes - sourceRead_;
    std::span<std::uint8_t> next = block_;
    if (left == 0) {
        if (silenceLeft_ == 0)
            return false;
        next = next.first(
            static_cast<std::size_t>(std::min<std::uint64_t>(silenceLeft_, next.size())));
        silenceLeft_ -= next.size();
        std::fill(next.begin(), next.end(), samples_.format == SampleFormat::U8 ? 0x80 : 0);
    } else {
        next = next.first(static_cast<std::size_t>(std::min<std::uint64_t>(left, next.size())));
        // A file that shrank while it played ends the cue where it now ends.
        if (!source_->read(samples_.offset + sourceRead_, next))
            return false;
        sourceRead_ += next.size();
    }
    std::span<const std::uint8_t> put = next;
    if (samples_.format == SampleFormat::S24) {
        widen24To32(next, widened_);
        put = widened_;
    }
    return SDL_AudioStreamPut(stream_.get(), put.data(), static_cast<int>(put.size())) == 0;
}

}  // namespace pellora::ui
