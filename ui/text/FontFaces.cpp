/*
 * Builds the table of faces at compile time from font-faces.def and picks faces out of it for a
 * request or as fallbacks. The definition file is included twice, each time with one of its two
 * macros expanding to nothing, so faces and folder come from the same list. The table is constant
 * and static, so pointers to its entries stay valid throughout.
 */
#include "ui/text/FontFaces.h"

#include <algorithm>
#include <array>

namespace pellora::ui {
namespace {

#define PELLORA_FONT_FOLDER(folder)
#define PELLORA_FONT_FACE(family, weight, lookupFamily, package, file, cutDownFile, cutDownFamily, \
                          cutDownStyle)                                                            \
    FontFace{family, FontWeight::weight, lookupFamily,  package,                                   \
             file,   cutDownFile,        cutDownFamily, cutDownStyle},
// The array's length is deduced from the entries, each of which brings its own trailing comma.
constexpr std::array Faces{
#include "ui/text/font-faces.def"
};
#undef PELLORA_FONT_FACE
#undef PELLORA_FONT_FOLDER

#define PELLORA_FONT_FOLDER(folder) folder
#define PELLORA_FONT_FACE(...)
constexpr std::string_view PackagedFolder =
#include "ui/text/font-faces.def"
    ;
#undef PELLORA_FONT_FACE
#undef PELLORA_FONT_FOLDER

bool isBold(FontWeight weight) {
    return weight == FontWeight::Bold;
}

}  // namespace

std::span<const FontFace> fontFaces() {
    return Faces;
}

std::string_view packagedFontFolder() {
    return PackagedFolder;
}

const FontFace* tableFace(const FontSpec& spec) {
    const FontFace* first = nullptr;
    for (const FontFace& face : Faces) {
        if (face.family != spec.family)
            continue;
        // Black counts as not bold here, so a request without bold takes a Black face if it is the
        // family's first non-bold one.
        if (isBold(face.weight) == spec.bold)
            return &face;
        if (!first)
            first = &face;
    }
    return first;
}

FontChoice FontFolder::file(const FontFace& face) const {
    const std::string_view name = files == Files::CutDown ? face.cutDownFile : face.packageFile;
    return {path + "/" + std::string(name)};
}

std::vector<FontChoice> fallbackFaces(const FontFolder& folder, bool bold) {
    std::vector<const FontFace*> faces;
    for (const FontFace& face : Faces)
        faces.push_back(&face);
    const FontWeight asked = bold ? FontWeight::Bold : FontWeight::Regular;
    // Stable, so table order decides within each group: from Regular, Bold, Black, asking for bold
    // gives Bold, Regular, Black, with only the Regular one emboldened.
    std::stable_partition(faces.begin(), faces.end(),
                          [&](const FontFace* face) { return face->weight == asked; });
    std::vector<FontChoice> files;
    for (const FontFace* face : faces) {
        FontChoice file = folder.file(*face);
        file.synthesizeBold = bold && face->weight == FontWeight::Regular;
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace pellora::ui
