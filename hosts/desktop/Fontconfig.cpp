/*
 * Asks fontconfig for the installed face nearest to a family and weight. The constructor starts
 * the library; bestMatch then builds a request pattern, has substitutions fill it out, matches it
 * and copies the answer into plain strings and numbers. Both patterns are freed on every way out.
 */
#include "hosts/desktop/Fontconfig.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace pellora::ui {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

int fcWeight(FontWeight weight) {
    switch (weight) {
        case FontWeight::Regular:
            return FC_WEIGHT_REGULAR;
        case FontWeight::Bold:
            return FC_WEIGHT_BOLD;
        case FontWeight::Black:
            return FC_WEIGHT_BLACK;
    }
    return FC_WEIGHT_REGULAR;
}

}  // namespace

// fontconfig holds its configuration for the life of the process once started.
Fontconfig::Fontconfig() {
    if (FcInit() == FcFalse)
        throw std::runtime_error("Cannot start fontconfig");
}

std::optional<FontconfigMatch> Fontconfig::bestMatch(const std::string& family,
                                                     FontWeight weight) const {
    const Pattern request(FcPatternCreate());
    if (!request)
        throw std::runtime_error("Out of memory looking up a font");
    FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(request.get(), FC_WEIGHT, fcWeight(weight));
    FcPatternAddInteger(request.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(request.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match, since FcFontMatch expects a pattern that has
    // been through them. The null configuration means the current one.
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, request.get(), &result));
    if (!found)
        return std::nullopt;
    // The string belongs to the pattern found, so it is copied before that pattern is freed; a
    // missing property gives an empty string.
    const auto text = [&](const char* object) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(found.get(), object, 0, &value) != FcResultMatch || value == nullptr)
            return std::string();
        return std::string(reinterpret_cast<const char*>(value));
    };
    FontconfigMatch match{text(FC_FAMILY), text(FC_FILE)};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &match.index);
    int foundWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(found.get(), FC_WEIGHT, 0, &foundWeight);
    // A face that tells no weight counts as regular. Demibold is 180, so a bold face at 200 sets
    // the flag and a medium one at 100 does not.
    match.bold = foundWeight >= FC_WEIGHT_DEMIBOLD;
    return match;
}

}  // namespace pellora::ui
