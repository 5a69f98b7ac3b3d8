#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace pellora::ui::test_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

void writeFile(const std::string& path, std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> s16Bytes(std::span<const std::int16_t> samples);
std::vector<std::int16_t> s16Samples(std::span<const std::uint8_t> bytes);

// A recognisable sound: `count` samples that climb from `start` in steps of `step`.
std::vector<std::int16_t> ramp(int count, int start, int step);

}  // namespace pellora::ui::test_support
