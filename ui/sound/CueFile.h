#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellora::ui {

// What tells one version of a file from the next without reading it.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

struct CueFile {
    FileStamp stamp;
    std::vector<std::uint8_t> bytes;
};

// Larger files are refused unread: no cue is worth that many bytes.
inline constexpr std::uint64_t kMaxCueFileBytes = 8u << 20;

// The stamp of a regular file, or nothing when the path names no regular file.
std::optional<FileStamp> stampFile(const std::string& path);

// The whole of a regular file no larger than `maxBytes`, with the stamp taken from the open
// file. Gives nothing for anything else: missing, unreadable, a directory, a device or pipe,
// too large, or changing size while being read.
std::optional<CueFile> readCueFile(const std::string& path,
                                   std::uint64_t maxBytes = kMaxCueFileBytes);

}  // namespace pellora::ui
