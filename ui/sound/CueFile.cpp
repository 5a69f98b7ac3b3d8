#include "ui/sound/CueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace pellora::ui {

std::unique_ptr<CueFile> CueFile::open(const std::string& path) {
    // Non-blocking open, so that a named pipe in the file's place cannot hang the window.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    auto file = std::make_unique<CueFile>(OpenedKey{}, fd, info);
    return regular ? std::move(file) : nullptr;
}

CueFile::CueFile(OpenedKey, int fd, const struct stat& opened) : fd_(fd), opened_(opened) {}

CueFile::~CueFile() {
    ::close(fd_);
}

bool CueFile::read(std::uint64_t offset, std::span<std::uint8_t> into) {
    if (into.size() >= WindowBytes)  // a block of samples: no use copying it twice
        return readFully(offset, into);
    const bool inWindow = offset >= windowOffset_ && offset - windowOffset_ <= windowBytes_ &&
                          into.size() <= windowBytes_ - (offset - windowOffset_);
    if (!inWindow) {
        windowOffset_ = offset;
        windowBytes_ = static_cast<std::size_t>(
            std::min<std::uint64_t>(WindowBytes, size() > offset ? size() - offset : 0));
        if (windowBytes_ < into.size() ||
            !readFully(offset, std::span(window_).first(windowBytes_))) {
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
        const ssize_t got = ::pread(fd_, into.data() + filled, into.size() - filled,
                                    static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;  // a read error, or the file shrank under us
        filled += static_cast<std::size_t>(got);
    }
    // Asked after the read: bytes read before any change are the file as it was opened.
    return unchangedSinceOpened();
}

bool CueFile::unchangedSinceOpened() const {
    struct stat now {};
    const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return ::fstat(fd_, &now) == 0 && now.st_size == opened_.st_size &&
           same(now.st_mtim, opened_.st_mtim) && same(now.st_ctim, opened_.st_ctim);
}

}  // namespace pellora::ui
