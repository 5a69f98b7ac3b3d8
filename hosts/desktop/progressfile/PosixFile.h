#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "progress/ByteStream.h"

namespace pellora::progressfile {

// An open file descriptor, closed when it goes out of scope. Only close() reports a failure:
// the destructor runs on paths that are already failing and stays quiet.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now, raising EInOutError when the system reports a failure.
    void close();
    // Hands the descriptor over to another owner, open.
    int release() noexcept;

  private:
    int fd_ = -1;
};

// The folder that holds `path`: its parent, or "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path& path);

// open(2) retried on interruption. A failure yields an empty UniqueFd and leaves errno set.
UniqueFd openFile(const std::filesystem::path& path, int flags, mode_t mode = 0);
// The same for `name` in the open folder `folder` (openat(2)).
UniqueFd openFileIn(int folder, const std::filesystem::path& name, int flags, mode_t mode = 0);
// As openFile, raising EInOutError on failure.
UniqueFd openFileOrThrow(const std::filesystem::path& path, int flags, mode_t mode = 0);

// The folder that holds `path`, opened to reach its entries by name (the *at() calls): the
// names beside a file are then as long as a name may be, however long the folder's path is.
// Raises EInOutError on failure.
UniqueFd openFolderOf(const std::filesystem::path& path);

// Writes every byte, raising EInOutError on failure.
void writeAll(int fd, std::string_view bytes);
// Forces the file's data to the disk, raising EInOutError on failure.
void syncFile(int fd);

// Bytes of an open file, raising EInOutError when a read fails.
class FileByteStream final : public progress::ByteStream {
  public:
    explicit FileByteStream(int fd) : fd_(fd) {}
    std::size_t read(std::span<char> buffer) override;

  private:
    int fd_;
};

}  // namespace pellora::progressfile
