#pragma once

#include "ui/text/Font.h"
#include "ui/text/FontFaceProvider.h"

namespace pellora::ui::test_support {

// The fonts the toolkit's and the widgets' tests draw with, without a host: the table's faces
// opened from the files their packages install, and no system lookup, so any other family (a
// desktop's message font) is the table's plainest face.
FontFaceProvider tableFonts();

// The message boxes' font as the desktop names it.
inline constexpr const char* DesktopMessageFamily = "sans-serif";
inline const FontSpec DesktopMessageFont{DesktopMessageFamily, 12, false};

}  // namespace pellora::ui::test_support
