#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "ui/toolkit/Font.h"

namespace pellora::ui {

class FreeTypeLibrary;
class FreeTypeFont;

// Finds fonts on this system through fontconfig and loads them with FreeType. "Arial" resolves
// to its metric twin Liberation Sans; "Arial Black" has no free twin, so it takes the blackest
// weight of Lato, or a bold sans where Lato is missing. Loaded fonts are kept for reuse.
class SystemFontProvider final : public FontProvider {
  public:
    SystemFontProvider();
    ~SystemFontProvider() override;
    SystemFontProvider(const SystemFontProvider&) = delete;
    SystemFontProvider& operator=(const SystemFontProvider&) = delete;

    // Throws std::runtime_error when no font file at all can be found for the family.
    std::shared_ptr<const Font> font(const FontSpec& spec) override;
    std::shared_ptr<const FreeTypeFont> freeTypeFont(const FontSpec& spec);

    // The family that plain text in message boxes uses.
    static constexpr const char* MessageFamily = "sans-serif";

  private:
    struct FontFile {
        std::string path;
        int index = 0;
        bool synthesizeBold = false;
    };
    FontFile locate(const FontSpec& spec) const;

    std::shared_ptr<const FreeTypeLibrary> library_;
    std::map<std::tuple<std::string, int, bool>, std::shared_ptr<const FreeTypeFont>> fonts_;
};

}  // namespace pellora::ui
