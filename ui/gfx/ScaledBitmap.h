#pragma once

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Color.h"
#include "ui/gfx/DensityScale.h"

namespace pellora::ui {

// `source` enlarged or shrunk by `scale` into a picture of `size`, by area averaging: each new
// pixel is the mean of the source pixels under it, each weighted by how much of it lies there.
// Enlarging by a whole number repeats every pixel; shrinking back by the same number gives the
// source again. A fractional ratio blends neighbours only along the seams where a new pixel
// straddles two old ones. New pixels past the source's end repeat its last row or column.
Bitmap scaled(const Bitmap& source, DensityScale scale, Size size);
// The same at the size the scale gives the whole source.
Bitmap scaled(const Bitmap& source, DensityScale scale);

// The same for a picture whose pixels of colour `key` are see-through: a new pixel is
// see-through where at least half of what lies under it is, else the mean of the opaque pixels
// under it alone, so no edge takes on the key's colour. An opaque mean that happens to equal
// `key` is moved one step off it.
Bitmap scaledKeyed(const Bitmap& source, DensityScale scale, Color key);

}  // namespace pellora::ui
