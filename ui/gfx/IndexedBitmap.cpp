#include "ui/gfx/IndexedBitmap.h"

namespace pellora::ui {

std::optional<IndexedBitmap> IndexedBitmap::from(const Bitmap& picture) {
    // The colours met so far, in an open-addressing table four times the largest palette, so
    // that a colour is found in a probe or two.
    constexpr int SlotBits = 10;
    constexpr std::size_t Slots = std::size_t{1} << SlotBits;
    static_assert(Slots >= 4 * MaxColors);
    std::vector<Color> slotColor(Slots);
    std::vector<int> slotIndex(Slots, -1);

    IndexedBitmap made;
    made.width_ = picture.width();
    made.height_ = picture.height();
    const std::size_t count =
        static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    made.indices_.resize(count);
    const Color* const pixels = picture.data();
    for (std::size_t i = 0; i < count; ++i) {
        const Color c = pixels[i];
        // Knuth's multiplicative hash, its top bits.
        std::size_t slot = static_cast<std::uint32_t>(c * 2654435761u) >> (32 - SlotBits);
        while (slotIndex[slot] >= 0 && slotColor[slot] != c)
            slot = (slot + 1) % Slots;
        if (slotIndex[slot] < 0) {
            if (made.palette_.size() == MaxColors)
                return std::nullopt;
            slotColor[slot] = c;
            slotIndex[slot] = static_cast<int>(made.palette_.size());
            made.palette_.push_back(c);
        }
        made.indices_[i] = static_cast<std::uint8_t>(slotIndex[slot]);
    }
    made.palette_.shrink_to_fit();
    return made;
}

}  // namespace pellora::ui
