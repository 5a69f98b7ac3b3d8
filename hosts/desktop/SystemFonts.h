#pragma once

#include "ui/text/Font.h"
#include "ui/text/FontFaceProvider.h"

namespace pellora::ui {

// fontconfig's answer, fontconfig being started at the first question. A family of the table of
// faces is asked for by the name the table gives its system lookup ("Arial" as it is, fontconfig's
// aliases giving its metric twin; "Arial Black" as the blackest Lato, or a bold sans where Lato
// is missing).
FontLookup fontconfigLookup();

// The desktop's fonts: the table's faces from the files their packages install, so that a start
// needs no font lookup at all; any other family, such as the message boxes' desktop font, and a
// table's face whose file is missing are looked up.
FontFaceProvider systemFontProvider(FontLookup lookup = fontconfigLookup());

// The family that plain text in message boxes uses: the desktop's.
inline constexpr const char* MessageFamily = "sans-serif";

// The font of message boxes: the desktop's default sans at the usual dialog size.
FontSpec messageFont();

}  // namespace pellora::ui
