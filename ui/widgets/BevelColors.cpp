/*
 * Shifts and clamps each channel separately: (230, 100, 20) gives (255, 164, 84) lit and (166, 36,
 * 0) shaded.
 */
#include "ui/widgets/BevelColors.h"

#include <algorithm>

namespace pellora::ui {

Color lighter(Color c) {
    return rgb(std::min(redOf(c) + 64, 255), std::min(greenOf(c) + 64, 255),
               std::min(blueOf(c) + 64, 255));
}

Color darker(Color c) {
    return rgb(std::max(redOf(c) - 64, 0), std::max(greenOf(c) - 64, 0),
               std::max(blueOf(c) - 64, 0));
}

}  // namespace pellora::ui
