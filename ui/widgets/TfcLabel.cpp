/*
 * Draws a caption with an optional extrusion behind it, a plain, raised, lowered or outlined face
 * and an optional background, and can size the label to fit. Painting and fitting both measure
 * through fcCaptionBlockSize with options from fcShownOptions, so the room reserved and the depth
 * drawn agree at each density. The setters for caption, font and text options ask for a repaint
 * and then call fitToText, which sets the bounds; boundsChanged leads back to it for unaligned
 * labels.
 */
#include "ui/widgets/TfcLabel.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Placement.h"
#include "ui/toolkit/AssignIfChanged.h"
#include "ui/widgets/AcceleratedCaption.h"

namespace pellora::ui {
namespace {

// An extrusion that is switched off and a negative depth both count as 0, so callers reserve no
// room and draw no layers without a check of their own.
int depthOf(const TfcExtrudeEffects& extrude) {
    return extrude.enabled ? std::max(extrude.depth, 0) : 0;
}

Placement placement(TfcAlignment alignment) {
    switch (alignment) {
        case TfcAlignment::taLeftJustify:
            return Placement::Start;
        case TfcAlignment::taRightJustify:
            return Placement::End;
        case TfcAlignment::taCenter:
            break;
    }
    return Placement::Centre;
}

Placement placement(TfcVAlignment alignment) {
    switch (alignment) {
        case TfcVAlignment::vaTop:
            return Placement::Start;
        case TfcVAlignment::vaBottom:
            return Placement::End;
        case TfcVAlignment::vaVCenter:
            break;
    }
    return Placement::Centre;
}

// One pass of the caption in a solid colour, with its accelerator underlined.
void drawCaption(Painter& painter, const Font& font, Point at, const AcceleratedCaption& caption,
                 Color color) {
    font.draw(painter, at, caption.text, color);
    drawAcceleratorUnderline(painter, font, at, caption, color);
}

// The caption as a one-pixel outline around its letters, hollow inside.
void drawOutline(Painter& painter, const Font& font, Point at, const AcceleratedCaption& caption,
                 Color color) {
    // The outline reaches one pixel beyond the letters, so the mask needs a border around the text
    // or the edge pixels there would be lost.
    constexpr int Margin = 2;
    const Size text = font.measure(caption.text);
    Bitmap mask(text.width + 2 * Margin, text.height + 2 * Margin + 1, colors::Black);
    Painter maskPainter(mask);
    drawCaption(maskPainter, font, {Margin, Margin}, caption, colors::White);

    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
               mask.at(x, y) != colors::Black;
    };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // Letter pixels are left untouched, so what was painted before, such as the nearest
            // extrusion layer, shows through them.
            if (inked(x, y))
                continue;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    edge = inked(x + dx, y + dy);
            // The text started at (Margin, Margin) in the mask, so mask column 1 lands one pixel
            // left of at.
            if (edge)
                painter.setPixel(at.x - Margin + x, at.y - Margin + y, color);
        }
    }
}

Point offset(Point p, int dx, int dy) {
    return {p.x + dx, p.y + dy};
}

}  // namespace

// The step points from the far end of the extrusion toward the face, with y growing downward.
// fcTopLeft gives (1, 1): the layers trail off up and to the left of the face.
Point fcOrientationStep(TfcOrientation orientation) {
    switch (orientation) {
        case TfcOrientation::fcTopLeft:
            return {1, 1};
        case TfcOrientation::fcTopRight:
            return {-1, 1};
        case TfcOrientation::fcBottomLeft:
            return {1, -1};
        case TfcOrientation::fcBottomRight:
            return {-1, -1};
        case TfcOrientation::fcTop:
            return {0, 1};
        case TfcOrientation::fcRight:
            return {-1, 0};
        case TfcOrientation::fcLeft:
            return {1, 0};
        case TfcOrientation::fcBottom:
            return {0, -1};
    }
    return {0, 0};
}

// Layers run from 1 to depth, so the last has exactly nearColor while the first is already one
// step away from farColor: a channel going from 200 to 0 over depth 4 takes 150, 100, 50, 0. depth
// must be above 0; the loop in paintFcLabel does not run otherwise.
Color fcExtrusionColor(Color farColor, Color nearColor, int layer, int depth) {
    // far × (depth − i) + near × i is never negative, so integer division rounds down.
    const auto channel = [&](int far, int near) {
        return (far * (depth - layer) + near * layer) / depth;
    };
    return rgb(channel(redOf(farColor), redOf(nearColor)),
               channel(greenOf(farColor), greenOf(nearColor)),
               channel(blueOf(farColor), blueOf(nearColor)));
}

// An axis the extrusion does not move along gains nothing: text of 60 x 15 with depth 5 takes 65 x
// 20 for fcTopLeft but 60 x 20 for fcTop.
Size fcCaptionBlockSize(Size text, const TfcTextOptions& options) {
    const int depth = depthOf(options.extrudeEffects);
    const Point step = fcOrientationStep(options.extrudeEffects.orientation);
    return {text.width + depth * std::abs(step.x), text.height + depth * std::abs(step.y)};
}

Point fcFacePosition(Size label, Size text, const TfcTextOptions& options) {
    const Size block = fcCaptionBlockSize(text, options);
    const int depth = depthOf(options.extrudeEffects);
    const Point step = fcOrientationStep(options.extrudeEffects.orientation);
    // The extrusion recedes against the step, so the face sits at the block's other side.
    const int left = placeAlong(placement(options.alignment), label.width, block.width);
    const int top = placeAlong(placement(options.vAlignment), label.height, block.height);
    // With fcTopLeft, depth 5 and the block at left 0, the face starts at 5 and the layers use the
    // room before it.
    return {left + (step.x > 0 ? depth : 0), top + (step.y > 0 ? depth : 0)};
}

TfcTextOptions fcShownOptions(const FcLabelLook& look) {
    TfcTextOptions shown = look.textOptions;
    // Only the copy is scaled; the options stored in the label keep the depth that was set.
    shown.extrudeEffects.depth = look.scale.of(depthOf(shown.extrudeEffects));
    return shown;
}

void paintFcLabel(Painter& onScreen, Size size, const Font& font, const FcLabelLook& look) {
    Painter painter = onScreen.child({0, 0, size.width, size.height});
    if (!look.transparent)
        painter.fillRect({0, 0, size.width, size.height}, look.color);

    const AcceleratedCaption caption(look.caption);
    const TfcTextOptions options = fcShownOptions(look);
    const int edge = look.scale.thickness(1);
    const Point face = fcFacePosition(size, font.measure(caption.text), options);

    const TfcExtrudeEffects& extrude = options.extrudeEffects;
    const int depth = depthOf(extrude);
    const Point step = fcOrientationStep(extrude.orientation);
    // Farthest layer first, so the layers nearer the face cover it.
    for (int layer = 1; layer <= depth; ++layer) {
        // The last layer has offset 0 and lies directly under the face.
        drawCaption(painter, font,
                    offset(face, -(depth - layer) * step.x, -(depth - layer) * step.y), caption,
                    fcExtrusionColor(extrude.farColor, extrude.nearColor, layer, depth));
    }

    switch (options.style) {
        case TfcTextStyle::fclsRaised:
        case TfcTextStyle::fclsLowered: {
            const bool raised = options.style == TfcTextStyle::fclsRaised;
            // The two shifted copies go first and the face last, so only a rim of each stays
            // visible: for a raised caption, highlight at the top left and shade at the bottom
            // right.
            drawCaption(painter, font, offset(face, -edge, -edge), caption,
                        raised ? options.highlightColor : options.shadeColor);
            drawCaption(painter, font, offset(face, edge, edge), caption,
                        raised ? options.shadeColor : options.highlightColor);
            drawCaption(painter, font, face, caption, look.fontColor);
            break;
        }
        case TfcTextStyle::fclsOutline:
            drawOutline(painter, font, face, caption, look.fontColor);
            break;
        case TfcTextStyle::fclsDefault:
            drawCaption(painter, font, face, caption, look.fontColor);
            break;
    }
}

TfcLabel::TfcLabel(std::string name, FontProvider& fonts)
    : Control(std::move(name)), fonts_(fonts), font_(fonts.font(fontSpec_)) {
    setBounds({0, 0, 65, 17});
}

void TfcLabel::setCaption(std::string caption) {
    if (!assignIfChanged(look_.caption, std::move(caption)))
        return;
    // Needed besides fitToText, which does nothing with AutoSize off and may find the same size
    // for a different caption.
    invalidate();
    fitToText();
}

void TfcLabel::setFont(const FontSpec& font) {
    if (!assignIfChanged(fontSpec_, font))
        return;
    // Replaced before fitToText, which measures with font_.
    font_ = fonts_.font(fontSpec_);
    invalidate();
    fitToText();
}

void TfcLabel::setFontColor(Color color) {
    if (assignIfChanged(look_.fontColor, color))
        invalidate();
}

void TfcLabel::setTransparent(bool transparent) {
    if (assignIfChanged(look_.transparent, transparent))
        invalidate();
}

void TfcLabel::setColor(Color color) {
    if (assignIfChanged(look_.color, color))
        invalidate();
}

void TfcLabel::setAutoSize(bool autoSize) {
    if (assignIfChanged(autoSize_, autoSize))
        fitToText();
}

void TfcLabel::setTextOptions(const TfcTextOptions& options) {
    if (!assignIfChanged(look_.textOptions, options))
        return;
    invalidate();
    fitToText();
}

void TfcLabel::fitToText() {
    if (!autoSize_)
        return;
    const Size block = fcCaptionBlockSize(font_->measure(AcceleratedCaption(look_.caption).text),
                                          fcShownOptions(look_));
    const Rect now = bounds();
    // A right-justified label grows to the left: with its right edge at 75, a block 40 wide gives
    // left 35. Other alignments keep the left edge.
    const int left = look_.textOptions.alignment == TfcAlignment::taRightJustify
                         ? now.right() - block.width
                         : now.left;
    setBounds({left, now.top, block.width, block.height});
}

void TfcLabel::boundsChanged(const Rect&) {
    // A size given while AutoSize is on (by the layout, say) yields to the caption's size; an
    // aligned label takes the size its alignment gives.
    if (align() == Align::None)
        fitToText();
}

void TfcLabel::densityScaleChanged() {
    // Stored first because fitToText reads the scale through fcShownOptions.
    look_.scale = densityScale();
    fitToText();
}

void TfcLabel::paint(Painter& painter) {
    // Size, font and look are all that paintFcLabel draws from, and setFont keeps font_ in step
    // with fontSpec_.
    overlay_.paint(painter, size(), {fontSpec_, look_},
                   [&](Painter& over) { paintFcLabel(over, size(), *font_, look_); });
}

}  // namespace pellora::ui
