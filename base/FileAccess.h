#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace pellora::base {

// What tells a file's contents apart without reading them: which file it is, its size and the
// times of its last change of contents and of anything about it. A file replaced, rewritten,
// touched or written over in place gets another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t index = 0;  // the file's number on its device
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A regular file open for reading; closed when it goes.
class ReadableFile {
  public:
    virtual ~ReadableFile() = default;

    // The file's stamp now; nothing when it cannot be looked at.
    virtual std::optional<FileStamp> stamp() const = 0;
    // Reads up to `into.size()` bytes from `offset` on and says how many: 0 at the file's end,
    // nothing when the file cannot be read.
    virtual std::optional<std::size_t> readAt(std::uint64_t offset,
                                              std::span<std::uint8_t> into) = 0;
};

// The files the game reads, the way the host reaches them. Names are as the game builds them:
// relative to the current folder, or full.
class FileAccess {
  public:
    virtual ~FileAccess() = default;

    // Nothing for what is not a regular file that can be opened: missing, unreadable, a folder,
    // a device or a pipe. Opening never blocks on what stands in a file's place.
    virtual std::unique_ptr<ReadableFile> openRegular(const std::string& name) = 0;
    // The stamp of the regular file that `name` names now; nothing when there is none.
    virtual std::optional<FileStamp> stamp(const std::string& name) = 0;
};

}  // namespace pellora::base
