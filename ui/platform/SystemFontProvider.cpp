#include "ui/platform/SystemFontProvider.h"

#include <stdexcept>

#include "ui/platform/FontconfigLibrary.h"
#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {

namespace {

struct Request {
    std::string family;
    int weight = FC_WEIGHT_REGULAR;
};

// Families we are asked for by their Windows names, mapped to what a Linux desktop has.
Request translate(const FontSpec& spec) {
    if (spec.family == "Arial Black")
        return {"Lato", FC_WEIGHT_BLACK};
    return {spec.family, spec.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR};
}

}  // namespace

SystemFontProvider::SystemFontProvider(std::optional<FontChoiceCache> choices)
    : library_(std::make_shared<FreeTypeLibrary>()), choices_(std::move(choices)) {}

SystemFontProvider::~SystemFontProvider() = default;

FontChoice SystemFontProvider::choose(const FontSpec& spec) {
    // A remembered file that no longer loads is asked of fontconfig again.
    if (choices_) {
        if (auto remembered = choices_->find(spec.family, spec.bold);
            remembered && opens(*remembered))
            return *remembered;
    }
    FontChoice choice = locate(spec);
    if (choices_)
        choices_->remember(spec.family, spec.bold, choice);
    return choice;
}

FontChoice SystemFontProvider::locate(const FontSpec& spec) {
    if (!fontconfig_)
        fontconfig_ = std::make_unique<const FontconfigLibrary>();
    Request request = translate(spec);
    auto match = fontconfig_->bestMatch(request.family, request.weight);
    // A substitute family we asked for by name but that is not installed: fall back to a bold
    // sans rather than whatever fontconfig offers at regular weight.
    if (match && spec.family == "Arial Black" && match->family != request.family) {
        request = {"sans-serif", FC_WEIGHT_BOLD};
        match = fontconfig_->bestMatch(request.family, request.weight);
    }
    if (!match || match->file.empty())
        throw std::runtime_error("No font found for " + spec.family);
    const bool synthesizeBold =
        request.weight >= FC_WEIGHT_BOLD && match->weight < FC_WEIGHT_DEMIBOLD;
    return {match->file, match->index, synthesizeBold};
}

std::shared_ptr<const FreeTypeFace> SystemFontProvider::face(const FontChoice& choice) {
    // This inserts a null entry for a new key, which stays behind if loading throws; opens erases
    // it. Emboldening is not part of the key, so plain and emboldened fonts share one face.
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
        return false;
    }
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
    auto font = std::make_shared<const FreeTypeFont>(face(file), spec.height, file.synthesizeBold);
    fonts_.emplace(key, font);
    return font;
}

std::shared_ptr<const Font> SystemFontProvider::font(const FontSpec& spec) {
    return freeTypeFont(spec);
}

}  // namespace pellora::ui
