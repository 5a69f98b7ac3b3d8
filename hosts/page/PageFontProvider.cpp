/*
 * Makes fonts on demand and keeps them for the provider's life. A request is looked up by family,
 * height and weight; a new one gets its file's face, which fonts of other sizes share.
 */
#include "hosts/page/PageFontProvider.h"

#include <utility>

#include "ui/text/FreeTypeFont.h"

namespace pellora::ui {

namespace {

// Each face has a file of its own weight, so no weight is ever synthesized.
const char* faceFileFor(const FontSpec& spec) {
    // This family has one file, so the bold flag changes nothing here.
    if (spec.family == "Arial Black")
        return "PelloraBlack-Regular.ttf";
    return spec.bold ? "PelloraSans-Bold.ttf" : "PelloraSans-Regular.ttf";
}

}  // namespace

PageFontProvider::PageFontProvider(std::string folder)
    : folder_(std::move(folder)), library_(std::make_shared<FreeTypeLibrary>()) {}

PageFontProvider::~PageFontProvider() = default;

std::shared_ptr<const FreeTypeFace> PageFontProvider::face(const std::string& file) {
    // The lookup leaves an empty slot for a new file; if loading throws, it stays empty and the
    // next request tries again.
    auto& face = faces_[file];
    if (!face)
        face = std::make_shared<const FreeTypeFace>(library_, folder_ + "/" + file, 0);
    return face;
}

std::shared_ptr<const Font> PageFontProvider::font(const FontSpec& spec) {
    const auto key = std::make_tuple(spec.family, spec.height, spec.bold);
    if (auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    auto font = std::make_shared<const FreeTypeFont>(face(faceFileFor(spec)), spec.height, false);
    fonts_.emplace(key, font);
    return font;
}

}  // namespace pellora::ui
