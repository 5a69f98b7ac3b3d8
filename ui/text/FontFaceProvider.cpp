/*
 * Resolves a font request in three cached steps: family and weight to a file, file to a loaded
 * face, face and height to a font. Choosing a file already loads its face into the cache, so
 * building the font afterwards reuses that face. Height takes no part in the choice, so a family
 * asked for at several sizes is looked up once per weight.
 */
#include "ui/text/FontFaceProvider.h"

#include <stdexcept>

#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {

FontFaceProvider::FontFaceProvider(FontFolder folder, FontLookup lookup)
    : folder_(std::move(folder)),
      lookup_(std::move(lookup)),
      library_(std::make_shared<FreeTypeLibrary>()) {}

FontFaceProvider::~FontFaceProvider() = default;
FontFaceProvider::FontFaceProvider(FontFaceProvider&&) noexcept = default;
FontFaceProvider& FontFaceProvider::operator=(FontFaceProvider&&) noexcept = default;

FontChoice FontFaceProvider::choose(const FontSpec& spec) {
    if (const FontFace* known = tableFace(spec)) {
        if (FontChoice file = folder_.file(*known); opens(file))
            return file;
    }
    // A lookup result must load too: a path whose face fails falls through to the fallbacks below.
    if (auto found = lookUp(spec); found && opens(*found))
        return *found;
    for (const FontChoice& fallback : fallbackFaces(folder_, spec.bold)) {
        if (opens(fallback))
            return fallback;
    }
    throw std::runtime_error("No font found for " + spec.family);
}

std::optional<FontChoice> FontFaceProvider::lookUp(const FontSpec& spec) {
    // Calling an empty std::function throws std::bad_function_call, which the handler below would
    // not catch.
    if (!lookup_)
        return std::nullopt;
    try {
        return lookup_(spec);
    } catch (const std::runtime_error&) {
        return std::nullopt;  // the lookup would not start: the table's faces may still serve
    }
}

std::shared_ptr<const FreeTypeFace> FontFaceProvider::face(const FontChoice& choice) {
    auto& face = faces_[{choice.path, choice.index}];
    if (!face)
        face = std::make_shared<const FreeTypeFace>(library_, choice.path, choice.index);
    return face;
}

bool FontFaceProvider::opens(const FontChoice& choice) {
    try {
        face(choice);
        return true;
    } catch (const std::runtime_error&) {
        // The failed call left an empty entry under this key; erasing it keeps only loaded faces
        // in the map.
        faces_.erase({choice.path, choice.index});
        return false;
    }
}

std::shared_ptr<const FreeTypeFont> FontFaceProvider::freeTypeFont(const FontSpec& spec) {
    const auto key = std::make_tuple(spec.family, spec.height, spec.bold);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    const auto familyKey = std::make_pair(spec.family, spec.bold);
    auto chosen = files_.find(familyKey);
    // When choosing throws, nothing is stored, so the next request for this family tries again.
    if (chosen == files_.end())
        chosen = files_.emplace(familyKey, choose(spec)).first;
    const FontChoice& file = chosen->second;
    auto font = std::make_shared<const FreeTypeFont>(face(file), spec.height, file.synthesizeBold);
    fonts_.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> FontFaceProvider::font(const FontSpec& spec) {
    return freeTypeFont(spec);
}

}  // namespace pellora::ui
