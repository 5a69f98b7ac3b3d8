// The peak memory of START's picture work, which a benchmark cannot give: one process per
// picture. The picture file is written by a child process, so that making it does not count;
// this process then reads its own peak resident memory (VmHWM) before and after START.
//
// usage: start_picture_peak sample|photo|header|progressive
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "bench/pictures/BenchPictures.h"

namespace {

using pellora::bench::BenchPicture;

double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, BenchPicture> pictures{
        {"sample", BenchPicture::SampleBackground},
        {"photo", BenchPicture::CameraPhoto},
        {"header", BenchPicture::HugeHeader},
        {"progressive", BenchPicture::HugeProgressive}};
    const auto chosen = argc == 2 ? pictures.find(argv[1]) : pictures.end();
    if (chosen == pictures.end()) {
        std::cerr << "usage: " << argv[0] << " sample|photo|header|progressive\n";
        return 2;
    }
    const std::string file = "/tmp/pellora-peak-" + std::to_string(::getpid()) + ".jpg";
    if (const pid_t child = ::fork(); child == 0) {
        std::ifstream made(pellora::bench::benchPictureFile(chosen->second), std::ios::binary);
        std::ofstream(file, std::ios::binary) << made.rdbuf();
        return 0;
    } else {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    const double before = peakResidentMiB();
    const auto start = std::chrono::steady_clock::now();
    const std::string error = pellora::bench::startPictureWork(file);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const double after = peakResidentMiB();
    std::remove(file.c_str());
    std::printf("%s: %.1f ms, peak resident %.1f MiB before START, %.1f MiB after (+%.1f)%s%s\n",
                chosen->first.c_str(), took.count(), before, after, after - before,
                error.empty() ? "" : ", ", error.c_str());
    return 0;
}
