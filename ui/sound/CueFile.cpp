/*
 * Opens a cue's file and serves reads from it, each checked against the stamp taken at opening.
 * Small reads go through a window that readFully() loads and checks; larger ones pass straight to
 * it.
 */
#include "ui/sound/CueFile.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pellora::ui {

std::unique_ptr<CueFile> CueFile::open(base::FileAccess& files, const std::string& path) {
    std::unique_ptr<base::ReadableFile> file = files.openRegular(path);
    if (!file)
        return nullptr;
    const std::optional<base::FileStamp> opened = file->stamp();
    if (!opened)
        return nullptr;
    return std::make_unique<CueFile>(OpenedKey{}, std::move(file), *opened);
}

CueFile::CueFile(OpenedKey, std::unique_ptr<base::ReadableFile> file, const base::FileStamp& opened)
    : file_(std::move(file)), opened_(opened) {}

bool CueFile::read(std::uint64_t offset, std::span<std::uint8_t> into) {
    if (into.size() >= WindowBytes)  // a block of samples: no use copying it twice
        return readFully(offset, into);
    // Subtracting only after the offset comparison keeps the unsigned arithmetic from wrapping.
    // With 4096 bytes held from offset 0, 8 bytes at 4090 do not fit in the remaining 6, so the
    // window is reloaded from 4090.
    const bool inWindow = offset >= windowOffset_ && offset - windowOffset_ <= windowBytes_ &&
                          into.size() <= windowBytes_ - (offset - windowOffset_);
    if (!inWindow) {
        windowOffset_ = offset;
        // Cut short at the end of the file: at offset 4990 of 5000 the window is 10 bytes, and a
        // request for 12 fails.
        windowBytes_ = static_cast<std::size_t>(
            std::min<std::uint64_t>(WindowBytes, size() > offset ? size() - offset : 0));
        if (windowBytes_ < into.size() ||
            !readFully(offset, std::span(window_).first(windowBytes_))) {
            // The failed load may have overwritten part of the window, so nothing in it may serve
            // a later read.
            windowBytes_ = 0;
            return false;
        }
    }
    std::copy_n(window_.begin() + static_cast<std::ptrdiff_t>(offset - windowOffset_), into.size(),
                into.begin());
    return true;
}

bool CueFile::readFully(std::uint64_t offset, std::span<std::uint8_t> into) const {
    std::size_t filled = 0;
    while (filled < into.size()) {
        const std::optional<std::size_t> got = file_->readAt(offset + filled, into.subspan(filled));
        if (!got || *got == 0)
            return false;  // a read error, or the file shrank under us
        filled += *got;
    }
    // Asked after the read: bytes read before any change are the file as it was opened.
    return file_->stamp() == opened_;
}

}  // namespace pellora::ui
