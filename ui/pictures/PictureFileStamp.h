#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellora::ui {

// What tells a file's contents apart without reading them: which file it is (its device and
// inode), its size and the time of its last change. A file replaced, rewritten or touched gets
// another stamp.
struct PictureFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const PictureFileStamp&, const PictureFileStamp&) = default;
};

// The stamp of the regular file that `fileName` names now; nothing when there is none or it
// cannot be looked at.
std::optional<PictureFileStamp> pictureFileStamp(const std::string& fileName);

}  // namespace pellora::ui
