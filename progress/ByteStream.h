#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

namespace pellora::progress {

// The bytes a text reader takes in order, from the front: a file, or memory in tests and fuzzing.
class ByteStream {
  public:
    virtual ~ByteStream() = default;
    // Fills the front of `buffer` and returns how many bytes it got; 0 only at the end.
    // A failing source throws.
    virtual std::size_t read(std::span<char> buffer) = 0;
};

class MemoryByteStream final : public ByteStream {
  public:
    explicit MemoryByteStream(std::string_view bytes) : rest_(bytes) {}

    std::size_t read(std::span<char> buffer) override {
        const std::size_t count = std::min(buffer.size(), rest_.size());
        if (count > 0)
            std::memcpy(buffer.data(), rest_.data(), count);
        rest_.remove_prefix(count);
        return count;
    }

  private:
    std::string_view rest_;
};

}  // namespace pellora::progress
