#include "ui/sound/CueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pellora::ui {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

std::optional<FileStamp> stampOfRegular(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{
        static_cast<std::uint64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

}  // namespace

std::optional<FileStamp> stampFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return stampOfRegular(info);
}

std::optional<CueFile> readCueFile(const std::string& path, std::uint64_t maxBytes) {
    // Non-blocking open, so that a named pipe in the file's place cannot hang the window.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return std::nullopt;
    }
    const std::optional<FileStamp> stamp = stampOfRegular(info);
    if (!stamp || stamp->size > maxBytes) {
        return std::nullopt;
    }
    CueFile cue{*stamp, std::vector<std::uint8_t>(stamp->size)};
    std::size_t filled = 0;
    while (filled < cue.bytes.size()) {
        const ssize_t got =
            ::read(file.get(), cue.bytes.data() + filled, cue.bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;  // a read error, or the file shrank under us
        }
        filled += static_cast<std::size_t>(got);
    }
    return cue;
}

}  // namespace pellora::ui
