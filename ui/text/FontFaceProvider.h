#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "ui/text/Font.h"
#include "ui/text/FontFaces.h"

namespace pellora::ui {

class FreeTypeLibrary;
class FreeTypeFace;
class FreeTypeFont;

// Where the file of a face is looked up that the table of faces cannot give; nothing when none
// is found. A host without system fonts has none.
using FontLookup = std::function<std::optional<FontChoice>(const FontSpec& spec)>;

// Loads fonts with FreeType. The faces of the table are opened from the host's folder of them,
// so that a start needs no font lookup at all; any other family, and a table's face whose file
// is missing, are looked up. Text whose face cannot be loaded (its file removed while the game
// runs) falls back to another face of the table, so that a message can always be shown. Each
// family and weight is one file, chosen once; loaded faces and fonts are kept for reuse.
class FontFaceProvider final : public FontProvider {
  public:
    explicit FontFaceProvider(FontFolder folder, FontLookup lookup = {});
    ~FontFaceProvider() override;
    FontFaceProvider(const FontFaceProvider&) = delete;
    FontFaceProvider& operator=(const FontFaceProvider&) = delete;
    FontFaceProvider(FontFaceProvider&&) noexcept;
    FontFaceProvider& operator=(FontFaceProvider&&) noexcept;

    // Throws std::runtime_error when no font file at all can be loaded for the family.
    std::shared_ptr<const Font> font(const FontSpec& spec) override;
    std::shared_ptr<const FreeTypeFont> freeTypeFont(const FontSpec& spec);

  private:
    // The first of the candidates for `spec` whose face loads.
    FontChoice choose(const FontSpec& spec);
    std::optional<FontChoice> lookUp(const FontSpec& spec);
    // The face of `choice`, loaded once; throws std::runtime_error when it does not load.
    std::shared_ptr<const FreeTypeFace> face(const FontChoice& choice);
    bool opens(const FontChoice& choice);

    FontFolder folder_;
    FontLookup lookup_;
    std::shared_ptr<const FreeTypeLibrary> library_;
    std::map<std::pair<std::string, bool>, FontChoice> files_;
    std::map<std::pair<std::string, int>, std::shared_ptr<const FreeTypeFace>> faces_;
    std::map<std::tuple<std::string, int, bool>, std::shared_ptr<const FreeTypeFont>> fonts_;
};

}  // namespace pellora::ui
