#pragma once

#include <cstdint>
#include <span>

namespace pellora::assets {

// The window icon's pixels, 0x00RRGGBB row by row, drawn when the program is built.
std::span<const std::uint32_t> windowIconPixels();

}  // namespace pellora::assets
