#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/FileAccess.h"
#include "ui/sound/RandomAccessBytes.h"

namespace pellora::ui {

// A cue's file, open for as long as the cue plays. Small reads (chunk headers) are served from
// one window of the file, so walking a file of many chunks costs few system calls.
// Bytes are given only as the file held them when it was opened: a file written over in place
// while it plays (`cp` onto it) fails every read from then on, rather than handing out the new
// bytes as if they followed the old header.
class CueFile final : public RandomAccessBytes {
    struct OpenedKey {
        explicit OpenedKey() = default;
    };

  public:
    // Nothing for what is not a regular file that can be opened: missing, unreadable, a
    // directory, a device or a pipe.
    static std::unique_ptr<CueFile> open(base::FileAccess& files, const std::string& path);

    CueFile(OpenedKey, std::unique_ptr<base::ReadableFile> file, const base::FileStamp& opened);

    // The size when the file was opened.
    std::uint64_t size() const override { return opened_.size; }
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) override;

  private:
    bool readFully(std::uint64_t offset, std::span<std::uint8_t> into) const;

    static constexpr std::size_t WindowBytes = 4096;

    std::unique_ptr<base::ReadableFile> file_;
    base::FileStamp opened_;
    std::array<std::uint8_t, WindowBytes> window_{};
    std::uint64_t windowOffset_ = 0;
    std::size_t windowBytes_ = 0;
};

}  // namespace pellora::ui
