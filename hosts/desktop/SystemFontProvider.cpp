/*
 * Turns a FontSpec into a loaded FreeType font through three caches. A finished font is kept by
 * family, height and bold; on a miss, the file already chosen for that family and bold flag is
 * reused or a new one picked. Picking tries the known file, then the lookup, then the packaged
 * faces, and loads each candidate to prove that it opens, which leaves the winner's face cached
 * for the font built on it.
 */
#include "hosts/desktop/SystemFontProvider.h"

#include <stdexcept>

#include "hosts/desktop/Fontconfig.h"
#include "hosts/desktop/KnownFontFiles.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {

namespace {

struct Request {
    std::string family;
    FontWeight weight = FontWeight::Regular;
};

// Families we are asked for by their Windows names, mapped to what a Linux desktop has.
Request translate(const FontSpec& spec) {
    // The bold flag plays no part here: Arial Black asks for the Black weight either way.
    if (spec.family == "Arial Black")
        return {"Lato", FontWeight::Black};
    return {spec.family, spec.bold ? FontWeight::Bold : FontWeight::Regular};
}

std::optional<FontChoice> locate(const Fontconfig& fontconfig, const FontSpec& spec) {
    Request request = translate(spec);
    auto match = fontconfig.bestMatch(request.family, request.weight);
    // A substitute family we asked for by name but that is not installed: fall back to a bold
    // sans rather than whatever fontconfig offers at regular weight.
    if (match && spec.family == "Arial Black" && match->family != request.family) {
        request = {"sans-serif", FontWeight::Bold};
        match = fontconfig.bestMatch(request.family, request.weight);
    }
    if (!match || match->file.empty())
        return std::nullopt;
    // A bold spec whose best match is not a bold face gives true; a Regular request never does.
    const bool synthesizeBold = request.weight != FontWeight::Regular && !match->bold;
    return FontChoice{match->file, match->index, synthesizeBold};
}

}  // namespace

FontLookup fontconfigLookup() {
    // The shared pointer keeps the lambda copyable, as std::function demands. It is set only once
    // Fontconfig is constructed, so a throw there leaves it empty and the next question tries
    // again.
    return [fontconfig = std::shared_ptr<const Fontconfig>()](
               const FontSpec& spec) mutable -> std::optional<FontChoice> {
        if (!fontconfig)
            fontconfig = std::make_shared<const Fontconfig>();
        return locate(*fontconfig, spec);
    };
}

SystemFontProvider::SystemFontProvider(FontLookup lookup)
    : library_(std::make_shared<FreeTypeLibrary>()), lookup_(std::move(lookup)) {}

SystemFontProvider::~SystemFontProvider() = default;

FontChoice SystemFontProvider::choose(const FontSpec& spec) {
    if (auto known = knownFontFile(spec); known && opens(*known))
        return *known;
    if (auto found = lookUp(spec); found && opens(*found))
        return *found;
    for (const FontChoice& packaged : packagedFaces(spec.bold)) {
        if (opens(packaged))
            return packaged;
    }
    throw std::runtime_error("No font found for " + spec.family);
}

std::optional<FontChoice> SystemFontProvider::lookUp(const FontSpec& spec) {
    try {
        return lookup_(spec);
    } catch (const std::runtime_error&) {
        return std::nullopt;  // fontconfig would not start: the packaged faces may still serve
    }
}

std::shared_ptr<const FreeTypeFace> SystemFontProvider::face(const FontChoice& choice) {
    // operator[] enters a null pointer before the load, and a throw leaves it there until opens()
    // erases it or a later call loads again. synthesizeBold is not part of the key, so plain and
    // emboldened fonts share one face.
    auto& face = faces_[{choice.path, choice.index}];
    if (!face)
        face = std::make_shared<const FreeTypeFace>(library_, choice.path, choice.index);
    return face;
}

bool SystemFontProvider::opens(const FontChoice& choice) {
    try {
        face(choice);
        return true;
    } catch (const std::runtime_error&) {
        faces_.erase({choice.path, choice.index});
        return false;
    }
}

std::shared_ptr<const FreeTypeFont> SystemFontProvider::freeTypeFont(const FontSpec& spec) {
    const auto key = std::make_tuple(spec.family, spec.height, spec.bold);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    // Sizes of one family and weight are one file, chosen once.
    const auto familyKey = std::make_pair(spec.family, spec.bold);
    // When choose() throws, nothing has been stored yet, so a later call searches anew.
    auto chosen = files_.find(familyKey);
    if (chosen == files_.end())
        chosen = files_.emplace(familyKey, choose(spec)).first;
    const FontChoice& file = chosen->second;
    auto font = std::make_shared<const FreeTypeFont>(face(file), spec.height, file.synthesizeBold);
    fonts_.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> SystemFontProvider::font(const FontSpec& spec) {
    return freeTypeFont(spec);
}

FontSpec messageFont() {
    return {SystemFontProvider::MessageFamily, 12, false};
}

}  // namespace pellora::ui
