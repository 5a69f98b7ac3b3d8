/*
 * Resolves a font request to a file and loads it, keeping results at each stage. fonts_ holds
 * finished fonts by family, height and boldness, files_ the chosen file by family and boldness,
 * and faces_ the loaded faces by path and index, so sizes share one face. When files_ has no
 * entry, choose() asks the optional choices_ first and falls back to locate(), so fontconfig
 * starts only when no remembered choice answers.
 */
#include "ui/toolkit/SystemFontProvider.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "ui/toolkit/FreeTypeFont.h"

namespace pellora::ui {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct Request {
    std::string family;
    int weight = FC_WEIGHT_REGULAR;
};

// Families we are asked for by their Windows names, mapped to what a Linux desktop has.
Request translate(const FontSpec& spec) {
    // spec.bold plays no part here, as the black weight is asked for either way.
    if (spec.family == "Arial Black")
        return {"Lato", FC_WEIGHT_BLACK};
    return {spec.family, spec.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR};
}

Pattern bestMatch(const Request& request) {
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        throw std::runtime_error("Out of memory looking up a font");
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, request.weight);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been made. The first applies the configured
    // rules, such as family aliases; the second fills in properties that are still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // The match is a new pattern that the caller owns. It is the closest font, not necessarily the
    // family asked for, which is why locate() compares the names.
    return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

std::string stringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    // The characters belong to the pattern, so they are copied before it can be destroyed.
    return reinterpret_cast<const char*>(value);
}

int intOf(FcPattern* p, const char* object, int fallback) {
    int value = fallback;
    // The result can be ignored: when the property is missing, value keeps the fallback.
    FcPatternGetInteger(p, object, 0, &value);
    return value;
}

}  // namespace

SystemFontProvider::SystemFontProvider(std::optional<FontChoiceCache> choices)
    : library_(std::make_shared<FreeTypeLibrary>()), choices_(std::move(choices)) {}

SystemFontProvider::~SystemFontProvider() = default;

FontChoice SystemFontProvider::choose(const FontSpec& spec) {
    if (choices_) {
        if (auto remembered = choices_->find(spec.family, spec.bold))
            return *remembered;
    }
    FontChoice choice = locate(spec);
    if (choices_)
        choices_->remember(spec.family, spec.bold, choice);
    return choice;
}

FontChoice SystemFontProvider::locate(const FontSpec& spec) {
    if (!fontconfigStarted_ && FcInit() == FcFalse)
        throw std::runtime_error("Cannot start fontconfig");
    // Reached only after a successful start, so a failed one is tried again on the next call.
    fontconfigStarted_ = true;
    Request request = translate(spec);
    Pattern match = bestMatch(request);
    // A substitute family we asked for by name but that is not installed: fall back to a bold
    // sans rather than whatever fontconfig offers at regular weight.
    if (match && spec.family == "Arial Black" &&
        stringOf(match.get(), FC_FAMILY) != request.family) {
        // request itself is replaced, so the bold test below judges the fallback by the weight
        // asked for last.
        request = {"sans-serif", FC_WEIGHT_BOLD};
        match = bestMatch(request);
    }
    if (!match)
        throw std::runtime_error("No font found for " + spec.family);
    FontChoice file{stringOf(match.get(), FC_FILE), intOf(match.get(), FC_INDEX, 0), false};
    if (file.path.empty())
        throw std::runtime_error("No font found for " + spec.family);
    // Bold is synthesized when a bold or heavier weight was asked for but the match is lighter
    // than demi-bold. A regular match for a bold request gets it; a demi-bold match is used as it
    // is.
    file.synthesizeBold = request.weight >= FC_WEIGHT_BOLD &&
                          intOf(match.get(), FC_WEIGHT, FC_WEIGHT_REGULAR) < FC_WEIGHT_DEMIBOLD;
    return file;
}

std::shared_ptr<const FreeTypeFont> SystemFontProvider::freeTypeFont(const FontSpec& spec) {
    const auto key = std::make_tuple(spec.family, spec.height, spec.bold);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    // Sizes of one family and weight are one file: fontconfig is asked once for it.
    const auto familyKey = std::make_pair(spec.family, spec.bold);
    auto located = files_.find(familyKey);
    if (located == files_.end())
        located = files_.emplace(familyKey, choose(spec)).first;
    const FontChoice& file = located->second;
    // operator[] adds an empty entry for a new file. If loading throws, the entry stays empty and
    // the next request tries again.
    auto& face = faces_[{file.path, file.index}];
    if (!face)
        face = std::make_shared<const FreeTypeFace>(library_, file.path, file.index);
    auto font = std::make_shared<const FreeTypeFont>(face, spec.height, file.synthesizeBold);
    fonts_.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> SystemFontProvider::font(const FontSpec& spec) {
    return freeTypeFont(spec);
}

}  // namespace pellora::ui
