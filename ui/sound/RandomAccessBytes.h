#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace pellora::ui {

// Random access to the bytes of a file, so that a cue is read piece by piece as it plays.
class RandomAccessBytes {
  public:
    virtual ~RandomAccessBytes() = default;

    virtual std::uint64_t size() const = 0;
    // Fills `into` with the bytes from `offset` on; false when they are not all there.
    virtual bool read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

// Copies the bytes of `bytes` from `offset` on into `into`; false when they are not all there.
inline bool copyOut(std::span<const std::uint8_t> bytes, std::uint64_t offset,
                    std::span<std::uint8_t> into) {
    if (offset > bytes.size() || into.size() > bytes.size() - offset)
        return false;
    std::memcpy(into.data(), bytes.data() + offset, into.size());
    return true;
}

// Bytes already in memory, not owned.
class MemoryBytes final : public RandomAccessBytes {
  public:
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        return copyOut(bytes_, offset, into);
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

// Bytes in memory of its own.
class HeldBytes final : public RandomAccessBytes {
  public:
    explicit HeldBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        return copyOut(bytes_, offset, into);
    }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace pellora::ui
