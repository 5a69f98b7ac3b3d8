#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "ui/platform/FontChoiceCache.h"
#include "ui/text/Font.h"

namespace pellora::ui {

class FontconfigLibrary;
class FreeTypeLibrary;
class FreeTypeFace;
class FreeTypeFont;

// Finds fonts on this system through fontconfig and loads them with FreeType. "Arial" resolves
// to its metric twin Liberation Sans; "Arial Black" has no free twin, so it takes the blackest
// weight of Lato, or a bold sans where Lato is missing. Loaded fonts are kept for reuse. With a
// cache of earlier choices, fontconfig is started only for a family the cache cannot answer.
class SystemFontProvider final : public FontProvider {
  public:
    explicit SystemFontProvider(std::optional<FontChoiceCache> choices = std::nullopt);
    ~SystemFontProvider() override;
    SystemFontProvider(const SystemFontProvider&) = delete;
    SystemFontProvider& operator=(const SystemFontProvider&) = delete;

    // Throws std::runtime_error when no font file at all can be found for the family.
    std::shared_ptr<const Font> font(const FontSpec& spec) override;
    std::shared_ptr<const FreeTypeFont> freeTypeFont(const FontSpec& spec);

    // The family that plain text in message boxes uses.
    static constexpr const char* MessageFamily = "sans-serif";

  private:
    FontChoice choose(const FontSpec& spec);
    FontChoice locate(const FontSpec& spec);
    // The face of `choice`, loaded once; throws std::runtime_error when it does not load.
    std::shared_ptr<const FreeTypeFace> face(const FontChoice& choice);
    bool opens(const FontChoice& choice);

    std::shared_ptr<const FreeTypeLibrary> library_;
    std::optional<FontChoiceCache> choices_;
    // Loaded at the first lookup the cache cannot answer.
    std::unique_ptr<const FontconfigLibrary> fontconfig_;
    std::map<std::pair<std::string, bool>, FontChoice> files_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const FreeTypeFace>> faces_;
    std::map<std::tuple<std::string, int, bool>, std::shared_ptr<const FreeTypeFont>> fonts_;
};

}  // namespace pellora::ui
