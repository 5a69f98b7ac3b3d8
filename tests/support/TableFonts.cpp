/*
 * Builds a new provider on each call, from the packages' folder without a lookup.
 */
#include "tests/support/TableFonts.h"

#include <string>

#include "ui/text/FontFaces.h"

namespace pellora::ui::test_support {

FontFaceProvider tableFonts() {
    return FontFaceProvider(FontFolder{std::string(packagedFontFolder())});
}

}  // namespace pellora::ui::test_support
