/*
 * Hands out tape, arrow, level and icon pictures, building each set on first request in a
 * function-local static, so that later calls only look it up. The language runs each of these
 * initialisers once, even when threads race to the first call.
 */
#include "assets/Glyphs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>

#include "assets/EmbeddedPixels.h"
#include "assets/TapePictures.h"
#include "assets/WindowIcon.h"

namespace pellora::assets {

const ui::Bitmap& tapeGlyph(int tape) {
    // Tapes are numbered from 1 but stored from 0, so tape 1 is in slot 0.
    assert(tape >= 1 && tape <= TapeCount);
    static const std::array<ui::Bitmap, TapeCount> tapes = [] {
        std::array<ui::Bitmap, TapeCount> made;
        for (int k = 1; k <= TapeCount; ++k)
            made[static_cast<std::size_t>(k - 1)] = buildTapePicture(k);
        return made;
    }();
    return tapes[static_cast<std::size_t>(tape - 1)];
}

const ui::Bitmap& arrowGlyph(Arrow arrow) {
    // The enumerator's value is the index, so this order has to match Arrow: Left 0, Right 1, Up
    // 2, Down 3.
    static const std::array<ui::Bitmap, 4> arrows{
        buildArrowPicture(Arrow::Left), buildArrowPicture(Arrow::Right),
        buildArrowPicture(Arrow::Up), buildArrowPicture(Arrow::Down)};
    return arrows[static_cast<std::size_t>(arrow)];
}

const ui::Bitmap& levelGlyph(LevelStep step) {
    static const std::array<ui::Bitmap, 2> steps{buildLevelPicture(LevelStep::Down),
                                                 buildLevelPicture(LevelStep::Up)};
    return steps[static_cast<std::size_t>(step)];
}

const ui::Bitmap& windowIcon() {
    static const ui::Bitmap icon = [] {
        ui::Bitmap made(WindowIconSize, WindowIconSize);
        const std::span<const std::uint32_t> pixels = windowIconPixels();
        assert(pixels.size() == static_cast<std::size_t>(WindowIconSize * WindowIconSize));
        std::copy(pixels.begin(), pixels.end(), made.data());
        return made;
    }();
    return icon;
}

}  // namespace pellora::assets
