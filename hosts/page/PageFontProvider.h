#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "ui/text/Font.h"

namespace pellora::ui {

class FreeTypeLibrary;
class FreeTypeFace;
class FreeTypeFont;

// The fonts that travel in the page's data, loaded with FreeType. A page has no system fonts to
// ask: "Arial" is Liberation Sans (the same metrics), "Arial Black" is Lato Black, and every
// other family, the boxes' sans-serif included, is Liberation Sans too.
class PageFontProvider final : public FontProvider {
  public:
    // `folder` holds PelloraSans-Regular.ttf, PelloraSans-Bold.ttf and PelloraBlack-Regular.ttf:
    // Liberation Sans and Lato Black cut down to the characters the game shows.
    explicit PageFontProvider(std::string folder);
    ~PageFontProvider() override;
    PageFontProvider(const PageFontProvider&) = delete;
    PageFontProvider& operator=(const PageFontProvider&) = delete;

    // Throws std::runtime_error when the family's file does not load.
    std::shared_ptr<const Font> font(const FontSpec& spec) override;

  private:
    std::shared_ptr<const FreeTypeFace> face(const std::string& file);

    std::string folder_;
    std::shared_ptr<const FreeTypeLibrary> library_;
    std::map<std::string, std::shared_ptr<const FreeTypeFace>> faces_;
    std::map<std::tuple<std::string, int, bool>, std::shared_ptr<const FreeTypeFont>> fonts_;
};

}  // namespace pellora::ui
