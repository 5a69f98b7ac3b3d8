#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/IndexedBitmap.h"
#include "ui/toolkit/controls/PressableControl.h"

namespace pellora::ui {

// A glyph button drawn on its parent's surface. Its picture is centred in the area inside the
// frame; the colour of the picture's bottom-left pixel is transparent. A flat button has no face:
// it shows a raised edge while the pointer is over it and a sunken one while pressed. Any other
// button has the push-button face, pushed in while pressed. A pressed button shows its picture
// one pixel right and down; a disabled one shows only an engraved image of the picture's black
// pixels. A left press followed by a release over the button is a click, the second press of a
// double click included. It never takes the keyboard focus.
class SpeedButton : public PressableControl {
  public:
    explicit SpeedButton(std::string name);

    void setGlyph(Bitmap glyph);
    // A picture made when it is first needed, at the latest when the button first paints: a
    // button that stays hidden never makes it.
    void setGlyphMaker(std::function<Bitmap()> makeGlyph);
    bool flat() const { return flat_; }
    void setFlat(bool flat);

    bool hovered() const { return hovered_; }

    // Where the picture's top-left corner lies, in the button's coordinates.
    Point glyphPosition() const;

    void paint(Painter& painter) override;
    void mouseEnter() override;
    void mouseLeave() override;

  protected:
    void enabledChanged() override;
    void densityScaleChanged() override;

  private:
    // A picture of few colours, as a button's are, is kept one byte a pixel.
    using Glyph = std::variant<Bitmap, IndexedBitmap>;
    static Glyph compact(Bitmap picture);
    // The picture as made, for 96 dpi.
    const Glyph& sourceGlyph() const;
    // The picture as shown: the source scaled to the density, its see-through pixels kept.
    const Glyph& glyph() const;
    void setHovered(bool hovered);
    const Glyph& engravedGlyph();
    void dropMadeGlyphs();

    mutable Glyph glyph_;
    mutable std::function<Bitmap()> makeGlyph_;
    // Made when first needed: the glyph scaled to the density, and the engraved image.
    mutable std::optional<Glyph> scaledGlyph_;
    std::optional<Glyph> engraved_;
    bool flat_ = false;
    bool hovered_ = false;
};

}  // namespace pellora::ui
