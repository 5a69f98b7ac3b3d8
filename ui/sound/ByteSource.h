#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace pellora::ui {

// Random access to the bytes of a file, so that a cue is read piece by piece as it plays.
class ByteSource {
  public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t size() const = 0;
    // Fills `into` with the bytes from `offset` on; false when they are not all there.
    virtual bool read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

// Bytes already in memory, not owned.
class MemoryBytes final : public ByteSource {
  public:
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        if (offset > bytes_.size() || into.size() > bytes_.size() - offset)
            return false;
        std::memcpy(into.data(), bytes_.data() + offset, into.size());
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace pellora::ui
