// What a progress file costs to load when its first line is huge and holds no number: a
// gibibyte of NUL bytes (sparse, as a crash or a preallocating file system leaves it) and 64 MiB
// of digits with no line end. Each load gives the error the box shows; the counters say how many
// bytes it read from the file and the message it built. A win saved over the gibibyte raises by
// what the file holds, and reads no further into it than the load.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/Errors.h"
#include "hosts/desktop/progressfile/ProgressFile.h"
#include "tests/game/BytesRead.h"
#include "tests/game/TempDir.h"

namespace pellora::progressfile {
namespace {

namespace test_support = game::test_support;


void loadHugeLine(benchmark::State& state, const std::string& path) {
    std::uint64_t bytesRead = 0;
    std::size_t messageBytes = 0;
    for (auto _ : state) {
        const std::uint64_t before = test_support::bytesReadSoFar();
        Progress progress;
        try {
            loadProgress(path, progress);
        } catch (const game::EConvertError& error) {
            messageBytes = error.message().size();
        }
        bytesRead = test_support::bytesReadSoFar() - before;
    }
    state.counters["bytes_read"] = static_cast<double>(bytesRead);
    state.counters["message_bytes"] = static_cast<double>(messageBytes);
}

void BM_LoadAGibibyteOfNulBytes(benchmark::State& state) {
    const test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    test_support::writeBytes(path, "");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    loadHugeLine(state, path);
}
BENCHMARK(BM_LoadAGibibyteOfNulBytes)->Unit(benchmark::kMillisecond);

void BM_LoadDigitsWithNoLineEnd(benchmark::State& state) {
    const test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    test_support::writeBytes(path, std::string(std::size_t{64} << 20, '1'));
    loadHugeLine(state, path);
}
BENCHMARK(BM_LoadDigitsWithNoLineEnd)->Unit(benchmark::kMillisecond);

void BM_SaveOverAGibibyteOfNulBytes(benchmark::State& state) {
    const test_support::TempDir dir;
    const std::string path = dir.file(ProgressFileName);
    std::uint64_t bytesRead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test_support::writeBytes(path, "");
        std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
        state.ResumeTiming();
        const std::uint64_t before = test_support::bytesReadSoFar();
        saveProgress(path, {3, 4200});
        bytesRead = test_support::bytesReadSoFar() - before;
    }
    state.counters["bytes_read"] = static_cast<double>(bytesRead);
}
BENCHMARK(BM_SaveOverAGibibyteOfNulBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::progressfile
