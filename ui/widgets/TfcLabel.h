#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ui/gfx/Color.h"
#include "ui/gfx/DensityScale.h"
#include "ui/gfx/Painter.h"
#include "ui/text/Font.h"
#include "ui/toolkit/Control.h"
#include "ui/widgets/OverlayCache.h"

namespace pellora::ui {

enum class TfcAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TfcVAlignment { vaTop, vaVCenter, vaBottom };
enum class TfcTextStyle { fclsDefault, fclsLowered, fclsRaised, fclsOutline };
// The side toward which the caption's extrusion recedes.
enum class TfcOrientation {
    fcTopLeft,
    fcTopRight,
    fcBottomLeft,
    fcBottomRight,
    fcTop,
    fcRight,
    fcLeft,
    fcBottom
};

// A stack of copies of the caption behind its face, shaded from farColor (farthest) to
// nearColor (just behind the face).
struct TfcExtrudeEffects {
    bool enabled = false;
    int depth = 10;  // layers; negative is taken as 0
    Color farColor = colors::Black;
    Color nearColor = colors::Black;
    TfcOrientation orientation = TfcOrientation::fcBottomRight;
    friend bool operator==(const TfcExtrudeEffects&, const TfcExtrudeEffects&) = default;
};

struct TfcTextOptions {
    TfcAlignment alignment = TfcAlignment::taLeftJustify;
    TfcVAlignment vAlignment = TfcVAlignment::vaTop;
    TfcTextStyle style = TfcTextStyle::fclsDefault;
    Color highlightColor = colors::BtnHighlight;
    Color shadeColor = colors::BtnShadow;
    TfcExtrudeEffects extrudeEffects;
    friend bool operator==(const TfcTextOptions&, const TfcTextOptions&) = default;
};

// Everything that decides how a raised caption label looks, given its font.
struct FcLabelLook {
    std::string caption;
    Color fontColor = colors::WindowText;
    bool transparent = false;
    Color color = colors::BtnFace;  // the background, unless transparent
    TfcTextOptions textOptions;     // as at 96 dpi
    DensityScale scale;             // of the extrusion and the raised edges
    friend bool operator==(const FcLabelLook&, const FcLabelLook&) = default;
};

// The options as drawn: the extrusion as deep as the look's scale makes it.
TfcTextOptions fcShownOptions(const FcLabelLook& look);

// The step from one extrusion layer to the next toward the face.
Point fcOrientationStep(TfcOrientation orientation);

// Colour of extrusion layer i of `depth` (1 farthest, `depth` nearest): per channel
// far + (near − far) × i ÷ depth, rounded down after exact division.
Color fcExtrusionColor(Color farColor, Color nearColor, int layer, int depth);

// The room a caption of `text` size takes with its extrusion: what AutoSize sizes a label to.
Size fcCaptionBlockSize(Size text, const TfcTextOptions& options);

// Where the caption's face goes in a label of `label` size.
Point fcFacePosition(Size label, Size text, const TfcTextOptions& options);

// Paints the label, `size` large, clipped to it.
void paintFcLabel(Painter& painter, Size size, const Font& font, const FcLabelLook& look);

// A caption with a raised face over a shaded extrusion. With AutoSize the label takes the size
// of its caption and extrusion whenever its caption, font or options change; its left edge
// stays (the right edge for right-justified text).
class TfcLabel : public Control {
  public:
    TfcLabel(std::string name, FontProvider& fonts);

    const std::string& caption() const { return look_.caption; }
    void setCaption(std::string caption);
    const FontSpec& font() const { return fontSpec_; }
    void setFont(const FontSpec& font);
    Color fontColor() const { return look_.fontColor; }
    void setFontColor(Color color);
    bool transparent() const { return look_.transparent; }
    void setTransparent(bool transparent);
    Color color() const { return look_.color; }
    void setColor(Color color);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    const TfcTextOptions& textOptions() const { return look_.textOptions; }
    void setTextOptions(const TfcTextOptions& options);

    std::optional<FontSpec> ownFont() const override { return fontSpec_; }
    void setOwnFont(const FontSpec& font) override { setFont(font); }

    void paint(Painter& painter) override;

  protected:
    void boundsChanged(const Rect& old) override;
    void densityScaleChanged() override;

  private:
    void fitToText();

    FontProvider& fonts_;
    FontSpec fontSpec_;
    std::shared_ptr<const Font> font_;
    FcLabelLook look_;
    bool autoSize_ = true;
    // A raised caption is drawn a dozen times over; over an unchanged background it is copied.
    OverlayCache<std::pair<FontSpec, FcLabelLook>> overlay_;
};

}  // namespace pellora::ui
