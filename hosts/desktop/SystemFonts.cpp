#include "hosts/desktop/SystemFonts.h"

#include <memory>
#include <string>

#include "hosts/desktop/Fontconfig.h"
#include "ui/text/FontFaces.h"

namespace pellora::ui {

namespace {

struct Request {
    std::string family;
    FontWeight weight = FontWeight::Regular;
};

// Families we are asked for by their Windows names, mapped to what a Linux desktop has.
Request translate(const FontSpec& spec) {
    if (const FontFace* face = tableFace(spec))
        return {std::string(face->lookupFamily), face->weight};
    return {spec.family, spec.bold ? FontWeight::Bold : FontWeight::Regular};
}

std::optional<FontChoice> locate(const Fontconfig& fontconfig, const FontSpec& spec) {
    Request request = translate(spec);
    auto match = fontconfig.bestMatch(request.family, request.weight);
    // A substitute family we asked for by name but that is not installed: fall back to a bold
    // sans rather than whatever fontconfig offers at regular weight.
    if (match && request.family != spec.family && match->family != request.family) {
        request = {"sans-serif", FontWeight::Bold};
        match = fontconfig.bestMatch(request.family, request.weight);
    }
    if (!match || match->file.empty())
        return std::nullopt;
    const bool synthesizeBold = request.weight != FontWeight::Regular && !match->bold;
    return FontChoice{match->file, match->index, synthesizeBold};
}

}  // namespace

FontLookup fontconfigLookup() {
    return [fontconfig = std::shared_ptr<const Fontconfig>()](
               const FontSpec& spec) mutable -> std::optional<FontChoice> {
        if (!fontconfig)
            fontconfig = std::make_shared<const Fontconfig>();
        return locate(*fontconfig, spec);
    };
}

FontFaceProvider systemFontProvider(FontLookup lookup) {
    return FontFaceProvider(FontFolder{std::string(packagedFontFolder())}, std::move(lookup));
}

FontSpec messageFont() {
    return {MessageFamily, 12, false};
}

}  // namespace pellora::ui
