// What START costs in pictures: load a level background file, decode it at its first drawing
// and copy it into the board's 800 × 400 canvas, for a sample background, two photographs
// and two hostile files, and again for a picture on show whose file is unchanged, beside a plain libjpeg decode of the sample (read into memory,
// decoded to RGB) as the floor; and the drawings that a close during a long decoding still costs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "bench/pictures/BenchPictures.h"
#include "hosts/posix/PosixFileAccess.h"
#include "ui/pictures/PictureError.h"
#include "ui/pictures/PictureFile.h"

namespace {

using pellora::bench::BenchPicture;

void StartPictureWork(benchmark::State& state, BenchPicture picture) {
    const std::string& file = pellora::bench::benchPictureFile(picture);
    for (auto _ : state)
        benchmark::DoNotOptimize(pellora::bench::startPictureWork(file));
}
BENCHMARK_CAPTURE(StartPictureWork, SampleBackground, BenchPicture::SampleBackground)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartPictureWork, CameraPhoto36MP, BenchPicture::CameraPhoto)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartPictureWork, Header16384x16384, BenchPicture::HugeHeader)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartPictureWork, HugeProgressive, BenchPicture::HugeProgressive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartPictureWork, ProgressivePhoto24MP, BenchPicture::ProgressivePhoto)
    ->Unit(benchmark::kMillisecond);

// START again at the same level: the picture on show came from the same file, unchanged.
void StartAgainUnchanged(benchmark::State& state, BenchPicture picture) {
    const std::string& file = pellora::bench::benchPictureFile(picture);
    pellora::bench::BoardBackground background;
    pellora::bench::startPictureWork(file, background);
    for (auto _ : state)
        benchmark::DoNotOptimize(pellora::bench::startPictureWork(file, background));
}
BENCHMARK_CAPTURE(StartAgainUnchanged, ProgressivePhoto24MP, BenchPicture::ProgressivePhoto)
    ->Unit(benchmark::kMicrosecond);

// Closing the window while a large progressive photograph decodes: the close is seen at the
// decoding's first break, which stops it, and every drawing the window's way out still asks for
// (eight or nine) must stop it again at once rather than decode on. Timed: nine such drawings.
void CloseDuringProgressiveDecode(benchmark::State& state) {
    const std::string& file = pellora::bench::benchPictureFile(BenchPicture::ProgressivePhoto);
    pellora::hosts::PosixFileAccess files;
    const pellora::ui::DecodeBreaks closing{[] { return false; }};
    const auto drawn = [](const pellora::ui::JpegGraphic& picture) {
        try {
            picture.decode();
        } catch (const pellora::ui::PictureError&) {
            return false;
        }
        return true;
    };
    // Made and let go untimed: freeing a decoder's buffers is no part of the drawings.
    std::optional<pellora::ui::JpegGraphic> picture;
    for (auto _ : state) {
        state.PauseTiming();
        picture.reset();
        // Shown whole, it decodes for longer than the first stretch before a break.
        picture.emplace(
            pellora::ui::loadPicture(files, file, pellora::ui::JpegGraphic::AllRows, &closing));
        if (drawn(*picture)) {  // the first break, after the first stretch of decoding
            state.SkipWithError("the picture decoded before its first break");
            break;
        }
        state.ResumeTiming();
        for (int drawing = 0; drawing < 9; ++drawing)
            benchmark::DoNotOptimize(drawn(*picture));
    }
}
// Each run decodes for a tenth of a second untimed first: a few runs are enough.
BENCHMARK(CloseDuringProgressiveDecode)->Iterations(5)->Unit(benchmark::kMillisecond);

void PlainLibjpegDecode(benchmark::State& state) {
    const std::string& file = pellora::bench::benchPictureFile(BenchPicture::SampleBackground);
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>()};
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        std::vector<unsigned char> rgb(static_cast<std::size_t>(info.output_width) *
                                       info.output_height * 3);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row =
                rgb.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(PlainLibjpegDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
