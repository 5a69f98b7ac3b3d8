#pragma once

#include <cstdint>
#include <span>

namespace pellora::assets {

// The built-in pictures that are carried as JPEG streams and decoded like any JPEG file.
// The streams are encoded when the program is built and live for the whole run.
std::span<const std::uint8_t> rodJpeg();
std::span<const std::uint8_t> targetStripJpeg();
std::span<const std::uint8_t> defaultBackgroundJpeg();

}  // namespace pellora::assets
