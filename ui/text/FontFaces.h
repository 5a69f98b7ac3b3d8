#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text/Font.h"

namespace pellora::ui {

enum class FontWeight { Regular, Bold, Black };

// One face of the game's table (font-faces.def).
struct FontFace {
    std::string_view family;
    FontWeight weight;
    std::string_view lookupFamily;  // what a system's font lookup is asked for
    std::string_view package;
    std::string_view packageFile;  // under PackagedFontFolder
    std::string_view cutDownFile;
    std::string_view cutDownFamily;
    std::string_view cutDownStyle;
};

std::span<const FontFace> fontFaces();

// Where Debian's font packages install the table's faces.
std::string_view packagedFontFolder();

// The table's face for `spec`: the family's face of the asked weight, else the family's first;
// nothing for a family the table does not hold.
const FontFace* tableFace(const FontSpec& spec);

// The file of a face chosen for a family and weight.
struct FontChoice {
    std::string path;
    int index = 0;
    bool synthesizeBold = false;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// A folder of the table's faces, as a host has them: the packages' full files, or the page's
// cut-down ones.
struct FontFolder {
    enum class Files { Packaged, CutDown };
    std::string path;
    Files files = Files::Packaged;

    // The file of `face` in this folder.
    FontChoice file(const FontFace& face) const;
};

// The faces of the table in `folder`, those of the asked weight first and a regular face drawn
// bold where bold is asked: what text falls back to when the face chosen for it cannot be loaded,
// so that a message can always be shown.
std::vector<FontChoice> fallbackFaces(const FontFolder& folder, bool bold);

}  // namespace pellora::ui
