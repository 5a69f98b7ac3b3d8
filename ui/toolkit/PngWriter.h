#pragma once

#include <filesystem>

#include "ui/toolkit/Bitmap.h"

namespace pellora::ui {

// Writes the bitmap as an 8-bit RGB PNG file. Throws std::runtime_error when the file cannot be
// written; a partly written file is removed.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace pellora::ui
