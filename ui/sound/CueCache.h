#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ui/sound/CueFile.h"

namespace pellora::ui {

// Cues already converted for the device, so that a repeated cue costs one stat() and no decoding.
// An entry serves only while its file keeps the same size and modification time. The least
// recently played entries go first once the byte budget is spent.
class CueCache {
  public:
    static constexpr std::size_t kDefaultBudgetBytes = 32u << 20;

    explicit CueCache(std::size_t budgetBytes = kDefaultBudgetBytes) : budgetBytes_(budgetBytes) {}

    // The device bytes stored for this version of the file, or nullptr.
    const std::vector<std::uint8_t>* find(const std::string& path, const FileStamp& stamp);
    // Keeps `deviceBytes` for this version of the file, replacing any older version.
    const std::vector<std::uint8_t>& store(const std::string& path, const FileStamp& stamp,
                                           std::vector<std::uint8_t> deviceBytes);

    std::size_t storedBytes() const { return storedBytes_; }

  private:
    struct Entry {
        std::string path;
        FileStamp stamp;
        std::vector<std::uint8_t> deviceBytes;
    };

    std::list<Entry>::iterator locate(const std::string& path);
    void erase(std::list<Entry>::iterator entry);

    std::size_t budgetBytes_;
    std::size_t storedBytes_ = 0;
    std::list<Entry> entries_;  // most recently played first
};

}  // namespace pellora::ui
