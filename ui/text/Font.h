#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/gfx/Color.h"
#include "ui/gfx/Geometry.h"

namespace pellora::ui {

class Painter;

// What a control asks for: a family, the character height in pixels (without internal leading),
// and the style. The colour is not part of a font: each text is drawn in a colour of its own.
struct FontSpec {
    std::string family = "Arial";
    int height = 12;
    bool bold = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A font face loaded at one pixel size.
class Font {
  public:
    virtual ~Font() = default;
    // Width of the text and height of one line of this font.
    virtual Size measure(std::string_view text) const = 0;
    virtual int lineHeight() const = 0;
    // Draws the text with the top of its line at `topLeft`, transparent background.
    virtual void draw(Painter& painter, Point topLeft, std::string_view text,
                      Color color) const = 0;
};

// Finds and loads fonts; faces are shared and live as long as any holder.
class FontProvider {
  public:
    virtual ~FontProvider() = default;
    virtual std::shared_ptr<const Font> font(const FontSpec& spec) = 0;
};

}  // namespace pellora::ui
