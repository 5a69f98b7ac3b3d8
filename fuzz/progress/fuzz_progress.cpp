// Feeds arbitrary bytes to the progress file reader twice: once in one piece and once split in
// two reads at a place the input chooses, so that line ends and byte 26 fall across a refill.
// Both must agree; an accepted file must hold values within their caps and read back the same
// once written out; a refused one must fail only as a conversion error quoting its line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "game/Errors.h"
#include "progress/ByteStream.h"
#include "progress/ProgressText.h"

namespace {

using pellora::game::Progress;
using pellora::progress::ByteStream;

// Gives the bytes in two reads, the first ending at `split`.
class SplitStream final : public ByteStream {
  public:
    SplitStream(std::string_view bytes, std::size_t split) : rest_(bytes), split_(split) {}
    std::size_t read(std::span<char> buffer) override {
        std::size_t count = std::min(buffer.size(), rest_.size());
        if (!firstDone_) {
            count = std::min(count, split_);
            firstDone_ = true;
            if (count == 0 && !rest_.empty())
                count = 1;  // 0 would mean the end
        }
        if (count > 0)
            std::memcpy(buffer.data(), rest_.data(), count);
        rest_.remove_prefix(count);
        return count;
    }

  private:
    std::string_view rest_;
    std::size_t split_;
    bool firstDone_ = false;
};

struct Outcome {
    Progress progress;
    bool failed = false;
    std::string message;
};

Outcome read(ByteStream& source) {
    Outcome outcome;
    try {
        pellora::progress::readProgress(source, outcome.progress);
    } catch (const pellora::game::EConvertError& error) {
        outcome.failed = true;
        outcome.message = error.message();
    }
    return outcome;
}

bool same(const Outcome& a, const Outcome& b) {
    return a.progress == b.progress && a.failed == b.failed && a.message == b.message;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    pellora::progress::MemoryByteStream whole(bytes);
    const Outcome once = read(whole);
    SplitStream split(bytes, size == 0 ? 0 : data[0] % size);
    if (!same(once, read(split)))
        std::abort();

    if (once.failed) {
        constexpr std::string_view Tail = "' is not a valid integer value";
        // A byte is shown as at most a three-byte UTF-8 character or as "<0A>".
        constexpr std::size_t MaxShownBytesPerByte = 4;
        if (!once.message.starts_with('\'') || !once.message.ends_with(Tail) ||
            once.message.size() > MaxShownBytesPerByte * size + Tail.size() + 1)
            std::abort();
        return 0;
    }
    const Progress& p = once.progress;
    if (p.unlockedLevels < 1 || p.unlockedLevels > pellora::game::MaxUnlockedLevels ||
        p.highestScore > pellora::game::MaxHighestScore)
        std::abort();
    const std::string written = pellora::progress::progressText(p);
    pellora::progress::MemoryByteStream again(written);
    if (!same(read(again), once))
        std::abort();
    return 0;
}
