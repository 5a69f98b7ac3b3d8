/*
 * Keeps entries in order of last use beside a running byte total: a hit moves to the front, and a
 * store adds there, then drops entries from the back until the total fits the budget.
 */
#include "ui/sound/CueCache.h"

#include <algorithm>

namespace pellora::ui {

std::list<CueCache::Entry>::iterator CueCache::locate(const std::string& path) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& entry) { return entry.path == path; });
}

void CueCache::erase(std::list<Entry>::iterator entry) {
    storedBytes_ -= entry->deviceBytes.size();
    entries_.erase(entry);
}

const std::vector<std::uint8_t>* CueCache::find(const std::string& path, const FileStamp& stamp) {
    const auto entry = locate(path);
    // A stale entry stays, still counted, until store() replaces or evicts it.
    if (entry == entries_.end() || entry->stamp != stamp) {
        return nullptr;
    }
    // Relinks the node without copying, so pointers handed out earlier hold until store() erases
    // their entry.
    entries_.splice(entries_.begin(), entries_, entry);
    return &entries_.front().deviceBytes;
}

const std::vector<std::uint8_t>& CueCache::store(const std::string& path, const FileStamp& stamp,
                                                 std::vector<std::uint8_t> deviceBytes) {
    if (const auto old = locate(path); old != entries_.end()) {
        erase(old);
    }
    // Counted before the move below empties the vector.
    storedBytes_ += deviceBytes.size();
    entries_.push_front(Entry{path, stamp, std::move(deviceBytes)});
    // The newest entry always stays, even alone over budget: it is about to be played.
    while (storedBytes_ > budgetBytes_ && entries_.size() > 1) {
        erase(std::prev(entries_.end()));
    }
    return entries_.front().deviceBytes;
}

}  // namespace pellora::ui
