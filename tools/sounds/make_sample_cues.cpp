// Writes the five sample sound cues into the folder given as the only argument.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/sounds/CueSynth.h"
#include "tools/sounds/WavWriter.h"

// Encodes each cue in turn as a 16-bit WAV and writes it under its own file name, replacing a file
// already there. It returns 2 for a wrong argument count and 1 at the first failed write, when
// cues written earlier stay in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const pellora::tools::SampleCue& cue : pellora::tools::synthesiseSampleCues()) {
        const std::vector<std::uint8_t> wav =
            pellora::tools::encodeWav16(cue.samples, pellora::tools::CueSampleRate);
        const std::filesystem::path path = folder / cue.fileName;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(wav.data()),
                  static_cast<std::streamsize>(wav.size()));
        // Closing flushes the buffered bytes, so the test below catches a failed open, write or
        // flush.
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
