/*
 * Answers from fixed paths without checking that the files exist; family names must match exactly,
 * case included.
 */
#include "hosts/desktop/KnownFontFiles.h"

#include <array>

namespace pellora::ui {
namespace {

const FontChoice LiberationSans{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"};
const FontChoice LiberationSansBold{
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"};
const FontChoice LatoBlack{"/usr/share/fonts/truetype/lato/Lato-Black.ttf"};
// The arrays copy the choices above, so they must stay defined after them.
const std::array RegularFaces{LiberationSans, LiberationSansBold, LatoBlack};
const std::array BoldFaces{LiberationSansBold, FontChoice{LiberationSans.path, 0, true}, LatoBlack};

}  // namespace

std::optional<FontChoice> knownFontFile(const FontSpec& spec) {
    if (spec.family == "Arial")
        return spec.bold ? LiberationSansBold : LiberationSans;
    // The bold flag changes nothing here: both weights get the one black face.
    if (spec.family == "Arial Black")
        return LatoBlack;
    return std::nullopt;
}

std::span<const FontChoice> packagedFaces(bool bold) {
    if (bold)
        return BoldFaces;
    return RegularFaces;
}

}  // namespace pellora::ui
