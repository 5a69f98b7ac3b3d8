#pragma once

#include <optional>
#include <span>

#include "hosts/desktop/FontChoice.h"
#include "ui/text/Font.h"

namespace pellora::ui {

// The file of the face the game draws `spec` in, where the font packages the game depends on
// put it: Liberation Sans (fonts-liberation2), the metric twin of "Arial", in its regular and
// bold weights, and Lato Black (fonts-lato) for "Arial Black", which has no free twin. Nothing
// for any other family.
std::optional<FontChoice> knownFontFile(const FontSpec& spec);

// The faces of those packages, the plainest first: what text falls back to when the face chosen
// for it cannot be loaded, so that a message can always be shown.
std::span<const FontChoice> packagedFaces(bool bold);

}  // namespace pellora::ui
