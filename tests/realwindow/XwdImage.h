#pragma once

#include <filesystem>
#include <optional>

#include "ui/gfx/Bitmap.h"

namespace pellora::test_support {

// Reads an xwd dump of a TrueColor screen (ZPixmap, 24 or 32 bits per pixel) into a bitmap;
// nothing for a file it cannot read.
std::optional<ui::Bitmap> readXwd(const std::filesystem::path& file);

}  // namespace pellora::test_support
