/*
 * Copies the icon pixels built into the program into a bitmap the caller owns.
 */
#include "assets/EmbeddedPixels.h"

#include <algorithm>
#include <cassert>
#include <span>

#include "assets/WindowIcon.h"

namespace pellora::assets {

ui::Bitmap windowIcon() {
    // Left unfilled because the copy below writes each pixel.
    ui::Bitmap icon = ui::Bitmap::unfilled(WindowIconSize, WindowIconSize);
    const std::span<const std::uint32_t> pixels = windowIconPixels();
    assert(pixels.size() == static_cast<std::size_t>(WindowIconSize * WindowIconSize));
    std::copy(pixels.begin(), pixels.end(), icon.data());
    return icon;
}

}  // namespace pellora::assets
