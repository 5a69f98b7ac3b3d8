// Time from play() to the cue being queued on the device, for a cue read, decoded and converted
// for the first time and for one served from the cache. SDL's dummy audio driver stands in for a
// sound card unless SDL_AUDIODRIVER names another.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/sounds/CueSynth.h"
#include "tools/sounds/WavWriter.h"
#include "ui/sound/SdlSoundPlayer.h"

namespace {

using pellora::ui::SdlSoundPlayer;

// The sample cues written once into a temporary folder.
class CueFolder {
  public:
    CueFolder() : path_(std::filesystem::temp_directory_path() / "pellora-sound-bench") {
        std::filesystem::create_directories(path_);
        for (const pellora::tools::SampleCue& cue : pellora::tools::synthesiseSampleCues()) {
            const auto wav =
                pellora::tools::encodeWav16(cue.samples, pellora::tools::kCueSampleRate);
            std::ofstream(path_ / cue.fileName, std::ios::binary)
                .write(reinterpret_cast<const char*>(wav.data()),
                       static_cast<std::streamsize>(wav.size()));
        }
    }
    ~CueFolder() { std::filesystem::remove_all(path_); }

    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

const CueFolder& cues() {
    static const CueFolder folder;
    return folder;
}

const char* const kCueNames[] = {"1.wav", "cheering.wav"};

// Audio brought up and the device open, so that only the cue itself is timed.
std::unique_ptr<SdlSoundPlayer> readyPlayer() {
    auto player = std::make_unique<SdlSoundPlayer>();
    player->play(cues().file("missing.wav"));
    return player;
}

void BM_PlayFirstTime(benchmark::State& state) {
    const std::string path = cues().file(kCueNames[state.range(0)]);
    const auto player = readyPlayer();
    for (auto _ : state) {
        // A new modification time makes the cached copy stale, as an edited file would.
        state.PauseTiming();
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
        state.ResumeTiming();
        player->play(path);
    }
    state.SetLabel(kCueNames[state.range(0)]);
}
BENCHMARK(BM_PlayFirstTime)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_PlayCached(benchmark::State& state) {
    const std::string path = cues().file(kCueNames[state.range(0)]);
    const auto player = readyPlayer();
    player->play(path);
    for (auto _ : state) {
        player->play(path);
    }
    state.SetLabel(kCueNames[state.range(0)]);
}
BENCHMARK(BM_PlayCached)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_PlayMissingFile(benchmark::State& state) {
    const std::string path = cues().file("no-such-cue.wav");
    const auto player = readyPlayer();
    for (auto _ : state) {
        player->play(path);
    }
}
BENCHMARK(BM_PlayMissingFile)->Unit(benchmark::kMicrosecond);

// The first cue of a run also brings up SDL's audio and opens the device.
void BM_FirstCueOfTheRun(benchmark::State& state) {
    const std::string path = cues().file("1.wav");
    for (auto _ : state) {
        auto player = std::make_unique<SdlSoundPlayer>();
        player->play(path);
        state.PauseTiming();  // closing the device is not part of the cue
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstCueOfTheRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
