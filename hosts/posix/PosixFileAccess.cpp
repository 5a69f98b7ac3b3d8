/*
 * Opens regular files for reading and stamps them from their POSIX status, through the descriptor
 * once open or by name. Both ways end in regularFileStamp, so they accept the same files and fill
 * the stamp alike. A failed system call gives null or an empty optional.
 */
#include "hosts/posix/PosixFileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pellora::hosts {
namespace {

std::int64_t nanoseconds(const timespec& time) {
    // Widened before multiplying, so the product has 64 bits even where time_t has 32: 2 s and 5
    // ns give 2'000'000'005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::optional<base::FileStamp> regularFileStamp(const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return base::FileStamp{static_cast<std::uint64_t>(status.st_dev),
                           static_cast<std::uint64_t>(status.st_ino),
                           static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                           nanoseconds(status.st_ctim)};
}

class PosixReadableFile final : public base::ReadableFile {
  public:
    explicit PosixReadableFile(int fd) : fd_(fd) {}
    PosixReadableFile(const PosixReadableFile&) = delete;
    PosixReadableFile& operator=(const PosixReadableFile&) = delete;
    ~PosixReadableFile() override { ::close(fd_); }

    std::optional<base::FileStamp> stamp() const override {
        struct stat status {};
        if (::fstat(fd_, &status) != 0)
            return std::nullopt;
        return regularFileStamp(status);
    }

    // May give fewer bytes than `into` holds, and 0 at the end: 100 bytes asked at offset 60 of an
    // 80-byte file give 20.
    std::optional<std::size_t> readAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        for (;;) {
            const ::ssize_t got =
                ::pread(fd_, into.data(), into.size(), static_cast<off_t>(offset));
            if (got >= 0)
                return static_cast<std::size_t>(got);
            // A signal that came before any byte was read is no failure: the same read is
            // repeated.
            if (errno != EINTR)
                return std::nullopt;
        }
    }

  private:
    int fd_;
};

}  // namespace

std::unique_ptr<base::ReadableFile> PosixFileAccess::openRegular(const std::string& name) {
    // Non-blocking, so that a named pipe in the file's place cannot hang the window; a terminal
    // in its place is never made the program's own.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<PosixReadableFile>(fd);
    // Checks the file actually opened, whatever its name leads to by now; for a directory or pipe,
    // `file` closes the descriptor on return.
    return file->stamp() ? std::move(file) : nullptr;
}

std::optional<base::FileStamp> PosixFileAccess::stamp(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return std::nullopt;
    return regularFileStamp(status);
}

}  // namespace pellora::hosts
