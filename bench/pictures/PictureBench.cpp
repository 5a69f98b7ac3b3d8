// What START costs in pictures: load a level background file, decode it at its first drawing
// and copy it into the board's 800 × 400 canvas, for a sample background, two photographs
// and two hostile files, and again for a picture on show whose file is unchanged, beside a plain libjpeg decode of the sample (read into memory,
// decoded to RGB) as the floor.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "bench/pictures/BenchPictures.h"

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
