#include "ui/sound/CueStream.h"

#include <algorithm>

#include "ui/sound/CueFile.h"

namespace pellora::ui {
namespace {

// Each block is converted whole before any of it is played, so a small one keeps the wait for a
// cue's first sound short (bench_sound: BM_LongCueFirstBuffer).
constexpr std::size_t BlockBytes = 4096;

// Samples of more than a few seconds are read as they play; fewer are read whole at the start.
constexpr std::uint64_t HeldSampleBytes = std::uint64_t{1} << 20;

// Each 3-byte sample becomes the top three bytes of a 32-bit one, keeping its sign and scale.
void widen24To32(std::span<const std::uint8_t> samples, std::vector<std::uint8_t>& wide) {
    wide.clear();
    for (std::size_t i = 0; i + 3 <= samples.size(); i += 3) {
        wide.push_back(0);
        wide.insert(wide.end(), samples.begin() + static_cast<std::ptrdiff_t>(i),
                    samples.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
}

std::uint64_t deviceBytesOf(const WavSamples& samples, const AudioFormat& device) {
    const std::uint64_t frames = samples.bytes / samples.frameBytes();
    const auto rate = static_cast<std::uint64_t>(samples.sampleRate);
    const std::uint64_t deviceFrames =
        (frames * static_cast<std::uint64_t>(device.rate) + rate / 2) / rate;
    return deviceFrames * device.frameBytes();
}

// What the converter is fed: 24-bit samples are widened to 32 bits first.
AudioFormat convertedFrom(const WavSamples& samples) {
    const SampleFormat sample =
        samples.format == SampleFormat::S24 ? SampleFormat::S32 : samples.format;
    return {sample, samples.channels, samples.sampleRate};
}

}  // namespace

std::unique_ptr<CueStream> CueStream::openFile(base::FileAccess& files, const std::string& path,
                                               const AudioFormat& device,
                                               const MakeSampleConverter& makeConverter) {
    std::unique_ptr<CueFile> file = CueFile::open(files, path);
    if (!file)
        return nullptr;
    std::optional<WavSamples> samples = parseWav(*file);
    if (!samples)
        return nullptr;
    if (samples->bytes > HeldSampleBytes)
        return open(std::move(file), *samples, device, makeConverter);
    std::vector<std::uint8_t> held(static_cast<std::size_t>(samples->bytes));
    if (!file->read(samples->offset, held))
        return nullptr;
    samples->offset = 0;
    return open(std::make_unique<HeldBytes>(std::move(held)), *samples, device, makeConverter);
}

std::unique_ptr<CueStream> CueStream::open(std::unique_ptr<RandomAccessBytes> source,
                                           const WavSamples& samples, const AudioFormat& device,
                                           const MakeSampleConverter& makeConverter) {
    std::unique_ptr<SampleConverter> converter = makeConverter(convertedFrom(samples));
    if (!converter)
        return nullptr;
    return std::make_unique<CueStream>(MadeKey{}, std::move(source), samples, std::move(converter),
                                       deviceBytesOf(samples, device));
}

CueStream::CueStream(MadeKey, std::unique_ptr<RandomAccessBytes> source, const WavSamples& samples,
                     std::unique_ptr<SampleConverter> converter, std::uint64_t deviceBytes)
    : source_(std::move(source)),
      samples_(samples),
      converter_(std::move(converter)),
      deviceBytesLeft_(deviceBytes),
      // A second of silence is far more than any resampler holds back.
      silenceLeft_(static_cast<std::uint64_t>(samples.sampleRate) * samples.frameBytes()),
      block_(BlockBytes / samples.frameBytes() * samples.frameBytes()) {}

std::size_t CueStream::read(std::span<std::uint8_t> out) {
    std::size_t written = 0;
    while (written < out.size() && deviceBytesLeft_ > 0) {
        const auto wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(out.size() - written, deviceBytesLeft_));
        const std::size_t got = converter_->get(out.subspan(written, wanted));
        if (got > 0) {
            written += got;
            deviceBytesLeft_ -= got;
        } else if (!feed()) {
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
        // A file written over while it plays ends the cue where it changed.
        if (!source_->read(samples_.offset + sourceRead_, next))
            return false;
        sourceRead_ += next.size();
    }
    std::span<const std::uint8_t> put = next;
    if (samples_.format == SampleFormat::S24) {
        widen24To32(next, widened_);
        put = widened_;
    }
    return converter_->put(put);
}

}  // namespace pellora::ui
