#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/sound/ByteSource.h"

namespace pellora::ui {

// A cue's file, open for as long as the cue plays. Small reads (chunk headers) are served from
// one window of the file, so walking a file of many chunks costs few system calls.
class CueFile final : public ByteSource {
    struct OpenedKey {
        explicit OpenedKey() = default;
    };

  public:
    // Nothing for what is not a regular file that can be opened: missing, unreadable, a
    // directory, a device or a pipe.
    static std::unique_ptr<CueFile> open(const std::string& path);

    CueFile(OpenedKey, int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    CueFile(const CueFile&) = delete;
    CueFile& operator=(const CueFile&) = delete;
    ~CueFile() override;

    // The size when the file was opened; reads past what it holds now fail.
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) override;

  private:
    bool readFully(std::uint64_t offset, std::span<std::uint8_t> into) const;

    static constexpr std::size_t WindowBytes = 4096;

    int fd_;
    std::uint64_t size_;
    std::array<std::uint8_t, WindowBytes> window_{};
    std::uint64_t windowOffset_ = 0;
    std::size_t windowBytes_ = 0;
};

}  // namespace pellora::ui
