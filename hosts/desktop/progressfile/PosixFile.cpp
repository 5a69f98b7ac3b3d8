/*
 * Wraps POSIX descriptor calls so that an open descriptor has one owner and failures can become
 * EInOutError. The openers all go through openFileIn, which reports through errno; openFileOrThrow
 * turns that into an exception. Opening, reading, writing and syncing start again when a signal
 * interrupts them, while closing does not.
 */
#include "hosts/desktop/progressfile/PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "game/Errors.h"

namespace pellora::progressfile {

std::filesystem::path folderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? "." : folder;
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this test, self-assignment would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0)
        ::close(fd_);
}

int UniqueFd::release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

// The object is emptied before the system call, so the destructor cannot close the number a second
// time, even after a throw. On an empty object this raises EBADF.
void UniqueFd::close() {
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (::close(release()) != 0 && errno != EINTR)
        throw game::EInOutError::fromErrno(errno);
}

UniqueFd openFileIn(int folder, const std::filesystem::path& name, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::openat(folder, name.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return UniqueFd(fd);
}

UniqueFd openFile(const std::filesystem::path& path, int flags, mode_t mode) {
    return openFileIn(AT_FDCWD, path, flags, mode);
}

UniqueFd openFileOrThrow(const std::filesystem::path& path, int flags, mode_t mode) {
    UniqueFd fd = openFile(path, flags, mode);
    if (!fd)
        throw game::EInOutError::fromErrno(errno);
    return fd;
}

// An O_PATH handle cannot be read or synced; a caller needing either opens "." through it.
UniqueFd openFolderOf(const std::filesystem::path& path) {
    // Only a handle to name the folder by: it needs no right to read the folder itself.
    return openFileOrThrow(folderOf(path), O_PATH | O_DIRECTORY);
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw game::EInOutError::fromErrno(errno);
        }
        // A write may take fewer bytes than asked: if 6 of 10 go, the next turn sends the last 4.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void syncFile(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        throw game::EInOutError::fromErrno(errno);
}

std::size_t FileByteStream::read(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
        // For a buffer that is not empty, 0 means the end of the file.
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw game::EInOutError::fromErrno(errno);
    }
}

}  // namespace pellora::progressfile
