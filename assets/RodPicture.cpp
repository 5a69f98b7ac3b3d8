/*
 * Paints the rod by filling each bitmap row with one grey from the shared table.
 */
#include "assets/RodPicture.h"

#include "assets/RodShading.h"

namespace pellora::assets {

ui::Bitmap buildRodPicture() {
    ui::Bitmap rod(RodPictureWidth, RodPictureHeight);
    for (int y = 0; y < RodPictureHeight; ++y) {
        // The height is the table's size, so y stays in range.
        const int grey = RodGreyByRow[static_cast<std::size_t>(y)];
        std::fill(rod.row(y), rod.row(y) + RodPictureWidth, ui::rgb(grey, grey, grey));
    }
    return rod;
}

}  // namespace pellora::assets
