// What START costs in pictures: load a level background file, decode it at its first drawing
// and copy it into the board's 800 × 400 canvas, beside a plain libjpeg decode of the same
// file (read into memory, decoded to RGB) as the floor.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "assets/ImageFiles.h"
#include "tools/backgrounds/SampleBackgrounds.h"
#include "ui/pictures/PictureFile.h"

namespace {

// One sample background written once to a temporary file for every run.
const std::string& backgroundFile() {
    static const std::string path = [] {
        const std::string name = "/tmp/pellora-bench-" + std::to_string(::getpid()) + ".jpg";
        pellora::assets::writeFile(
            pellora::assets::encodeJpeg(pellora::backgrounds::buildSampleBackground(7)), name);
        std::atexit([] { std::remove(backgroundFile().c_str()); });
        return name;
    }();
    return path;
}

void StartPictureWork(benchmark::State& state) {
    const std::string& file = backgroundFile();
    pellora::ui::Bitmap canvas(800, 400);
    for (auto _ : state) {
        const pellora::ui::JpegPicture picture = pellora::ui::loadPicture(file);
        const pellora::ui::Bitmap& pixels = picture.pixels();
        for (int y = 0; y < std::min(400, pixels.height()); ++y)
            std::copy_n(pixels.row(y), std::min(800, pixels.width()), canvas.row(y));
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK(StartPictureWork)->Unit(benchmark::kMillisecond);

void PlainLibjpegDecode(benchmark::State& state) {
    const std::string& file = backgroundFile();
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
