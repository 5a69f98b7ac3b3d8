#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "hosts/desktop/FontChoice.h"
#include "ui/text/Font.h"

namespace pellora::ui {

class FreeTypeLibrary;
class FreeTypeFace;
class FreeTypeFont;

// Where the file of a face is looked up that the game's own table of font files cannot give;
// nothing when none is found.
using FontLookup = std::function<std::optional<FontChoice>(const FontSpec& spec)>;

// fontconfig's answer, fontconfig being started at the first question. "Arial" is asked for as
// it is (fontconfig's aliases give its metric twin); "Arial Black" as the blackest Lato, or a
// bold sans where Lato is missing.
FontLookup fontconfigLookup();

// Loads fonts with FreeType. The three faces the game draws in are opened from the files their
// packages install (see KnownFontFiles.h), so that a start needs no font lookup at all; any
// other family, such as the message boxes' desktop font, and a known face whose file is missing
// are looked up. Text whose face cannot be loaded (its file removed while the game runs) falls
// back to a face of the game's font packages, so that a message can always be shown. Loaded
// fonts are kept for reuse.
class SystemFontProvider final : public FontProvider {
  public:
    explicit SystemFontProvider(FontLookup lookup = fontconfigLookup());
    ~SystemFontProvider() override;
    SystemFontProvider(const SystemFontProvider&) = delete;
    SystemFontProvider& operator=(const SystemFontProvider&) = delete;

    // Throws std::runtime_error when no font file at all can be loaded for the family.
    std::shared_ptr<const Font> font(const FontSpec& spec) override;
    std::shared_ptr<const FreeTypeFont> freeTypeFont(const FontSpec& spec);

    // The family that plain text in message boxes uses: the desktop's.
    static constexpr const char* MessageFamily = "sans-serif";

  private:
    // The first of the candidates for `spec` whose face loads.
    FontChoice choose(const FontSpec& spec);
    std::optional<FontChoice> lookUp(const FontSpec& spec);
    // The face of `choice`, loaded once; throws std::runtime_error when it does not load.
    std::shared_ptr<const FreeTypeFace> face(const FontChoice& choice);
    bool opens(const FontChoice& choice);

    std::shared_ptr<const FreeTypeLibrary> library_;
    FontLookup lookup_;
    std::map<std::pair<std::string, bool>, FontChoice> files_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const FreeTypeFace>> faces_;
    std::map<std::tuple<std::string, int, bool>, std::shared_ptr<const FreeTypeFont>> fonts_;
};

// The font of message boxes: the desktop's default sans at the usual dialog size.
FontSpec messageFont();

}  // namespace pellora::ui
