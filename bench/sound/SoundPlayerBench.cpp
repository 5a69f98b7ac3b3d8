// What a cue costs the window's thread, from play() to the cue's first block being handed to the
// device, and what a long cue costs in memory and in conversion work. SDL's dummy audio driver
// stands in for a sound card unless SDL_AUDIODRIVER names another.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/sound/CountingHeap.h"
#include "hosts/desktop/QuietAudioDriver.h"
#include "hosts/posix/PosixFileAccess.h"
#include "hosts/sdl/SdlAudioOutput.h"
#include "hosts/sdl/SdlSampleConverter.h"
#include "tools/sounds/CueSynth.h"
#include "tools/sounds/WavWriter.h"
#include "ui/sound/CuePlayer.h"
#include "ui/sound/CueStream.h"

namespace {

using pellora::ui::CuePlayer;

pellora::hosts::PosixFileAccess files;

std::unique_ptr<CuePlayer> newPlayer() {
    static const pellora::ui::AudioEvents events =
        pellora::ui::registerAudioEvents(pellora::ui::quietAudioDriver);
    return std::make_unique<CuePlayer>(
        pellora::ui::AudioRequest{},
        [](const pellora::ui::AudioRequest& request) {
            return pellora::ui::SdlAudioOutput::open(request, events);
        },
        files);
}

constexpr int LongCueSeconds = 120;

// The sample cues, and a two-minute "long.wav" of CD-quality stereo, written once into a
// temporary folder.
class CueFolder {
  public:
    CueFolder() : path_(std::filesystem::temp_directory_path() / "pellora-sound-bench") {
        std::filesystem::create_directories(path_);
        for (const pellora::tools::SampleCue& cue : pellora::tools::synthesiseSampleCues()) {
            write(cue.fileName,
                  pellora::tools::encodeWav16(cue.samples, pellora::tools::CueSampleRate));
        }
        std::vector<std::uint8_t> samples(std::size_t{44100} * LongCueSeconds * 4);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::uint8_t>(i * 31 + i / 1021);
        write("long.wav", pellora::tools::encodeWav({.channels = 2, .sampleRate = 44100}, samples));
    }
    ~CueFolder() { std::filesystem::remove_all(path_); }

    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path path_;
};

const CueFolder& cues() {
    static const CueFolder folder;
    return folder;
}

const char* const CueNames[] = {"1.wav", "cheering.wav", "long.wav"};

// Audio brought up and the device open, so that only the cue itself is timed.
std::unique_ptr<CuePlayer> readyPlayer() {
    auto player = newPlayer();
    player->play(cues().file("missing.wav"));
    return player;
}

// The window's share of starting a cue: the file opened, its header read, the stream set up.
void BM_PlayCue(benchmark::State& state) {
    const std::string path = cues().file(CueNames[state.range(0)]);
    const auto player = readyPlayer();
    for (auto _ : state)
        player->play(path);
    state.SetLabel(CueNames[state.range(0)]);
}
BENCHMARK(BM_PlayCue)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_PlayMissingFile(benchmark::State& state) {
    const std::string path = cues().file("no-such-cue.wav");
    const auto player = readyPlayer();
    for (auto _ : state)
        player->play(path);
}
BENCHMARK(BM_PlayMissingFile)->Unit(benchmark::kMicrosecond);

// The first cue of a run also brings up SDL's audio and opens the device.
void BM_FirstCueOfTheRun(benchmark::State& state) {
    const std::string path = cues().file("1.wav");
    for (auto _ : state) {
        auto player = newPlayer();
        player->play(path);
        state.PauseTiming();  // closing the device is not part of the cue
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstCueOfTheRun)->Unit(benchmark::kMicrosecond);

// A typical sound card's format: the long cue is resampled and widened on its way.
constexpr pellora::ui::AudioFormat CardFormat{pellora::ui::SampleFormat::F32, 2, 48000};

std::unique_ptr<pellora::ui::CueStream> openLongCue() {
    return pellora::ui::CueStream::openFile(
        files, cues().file("long.wav"), CardFormat, [](const pellora::ui::AudioFormat& from) {
            return pellora::ui::SdlSampleConverter::make(from, CardFormat);
        });
}

// Time to the long cue's first device buffer (512 frames) being ready: everything done before
// the first sample can sound.
void BM_LongCueFirstBuffer(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(512 * 8);
    for (auto _ : state) {
        const auto stream = openLongCue();
        benchmark::DoNotOptimize(stream->read(buffer));
    }
}
BENCHMARK(BM_LongCueFirstBuffer)->Unit(benchmark::kMicrosecond);

// The whole two-minute cue read and converted, a device buffer at a time: the most heap it held
// on top of what was held before, and the work.
void BM_LongCuePlayedThrough(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(512 * 8);
    std::size_t heldBefore = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        heldBefore = pellora::bench::heapBytesHeld();
        pellora::bench::resetHeapPeak();
        const auto stream = openLongCue();
        while (stream->read(buffer) > 0) {
        }
        peak = pellora::bench::heapPeakBytes() - heldBefore;
    }
    state.counters["peak_heap_KiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["file_MiB"] =
        static_cast<double>(std::filesystem::file_size(cues().file("long.wav"))) / (1 << 20);
    state.counters["cue_seconds"] = LongCueSeconds;
}
BENCHMARK(BM_LongCuePlayedThrough)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    pellora::bench::countSdlAllocations();
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
