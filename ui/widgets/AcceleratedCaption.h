#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/gfx/Color.h"
#include "ui/gfx/Geometry.h"
#include "ui/gfx/Painter.h"
#include "ui/text/Font.h"

namespace pellora::ui {

// A caption as shown: an "&" marks the next character as the keyboard accelerator and is not
// drawn itself. Only the first "&" counts.
struct AcceleratedCaption {
    std::string text;                // the caption without its first "&"
    std::optional<std::size_t> key;  // index in `text` of the accelerator character

    explicit AcceleratedCaption(std::string_view caption);

    // The accelerator letter in lower case, or 0 when the caption has none.
    char32_t keyCharacter() const;
};

// Underlines the accelerator of `caption`, drawn with its top-left at `at`: from the width of
// the text before the character to the width of the text up to and including it, on the row
// at the height of the text "ABC" below `at`.
void drawAcceleratorUnderline(Painter& painter, const Font& font, Point at,
                              const AcceleratedCaption& caption, Color color);

}  // namespace pellora::ui
