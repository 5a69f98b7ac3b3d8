/*
 * Gives sound tests a temporary folder, a file writer, and conversions between 16-bit samples and
 * little-endian bytes. Failures to make the folder or write a file are thrown, so a test stops at
 * the cause.
 */
#include "tests/sound/SoundTestSupport.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace pellora::ui::test_support {

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so the string must be writable; afterwards it holds the
    // real folder name.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pellora-sound-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<std::uint8_t> s16Bytes(std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> bytes;
    for (const std::int16_t sample : samples) {
        // Going through the unsigned type keeps the bit pattern: -2 becomes 0xFFFE and is stored
        // as FE FF.
        const auto bits = static_cast<std::uint16_t>(sample);
        bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return bytes;
}

std::vector<std::int16_t> s16Samples(std::span<const std::uint8_t> bytes) {
    // Halving rounds down, so an odd last byte is ignored.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return samples;
}

std::vector<std::int16_t> ramp(int count, int start, int step) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(static_cast<std::int16_t>(start + i * step));
    }
    return samples;
}

}  // namespace pellora::ui::test_support
