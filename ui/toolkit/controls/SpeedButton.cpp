#include "ui/toolkit/controls/SpeedButton.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "ui/gfx/Painter.h"
#include "ui/gfx/ScaledBitmap.h"
#include "ui/toolkit/AssignIfChanged.h"
#include "ui/toolkit/controls/ButtonFace.h"

namespace pellora::ui {

namespace {

// Colour that marks the transparent pixels of the engraved image: no glyph pixel of it is
// ever this colour, as it holds only the two edge colours.
constexpr Color EngravedKey = colors::Black;

}  // namespace

SpeedButton::SpeedButton(std::string name) : PressableControl(std::move(name), PressRules{}) {}

SpeedButton::Glyph SpeedButton::compact(Bitmap picture) {
    if (std::optional<IndexedBitmap> indexed = IndexedBitmap::from(picture))
        return std::move(*indexed);
    return picture;
}

namespace {

Bitmap expanded(const IndexedBitmap& picture) {
    Bitmap made = Bitmap::unfilled(picture.width(), picture.height());
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x)
            made.set(x, y, picture.at(x, y));
    return made;
}

// `picture` at `scale`; the colour of its bottom-left pixel, the see-through one, stays so.
template <typename Picture>
Bitmap scaledKeepingKey(const Picture& picture, DensityScale scale) {
    if (picture.empty())
        return Bitmap();
    Bitmap source;
    if constexpr (std::is_same_v<Picture, IndexedBitmap>)
        source = expanded(picture);
    else
        source = picture;
    return scaledKeyed(source, scale, source.at(0, source.height() - 1));
}

}  // namespace

const SpeedButton::Glyph& SpeedButton::sourceGlyph() const {
    if (makeGlyph_)
        glyph_ = compact(std::exchange(makeGlyph_, nullptr)());
    return glyph_;
}

const SpeedButton::Glyph& SpeedButton::glyph() const {
    const Glyph& source = sourceGlyph();
    if (densityScale().isIdentity())
        return source;
    if (!scaledGlyph_) {
        scaledGlyph_ = compact(std::visit(
            [this](const auto& picture) { return scaledKeepingKey(picture, densityScale()); },
            source));
    }
    return *scaledGlyph_;
}

void SpeedButton::dropMadeGlyphs() {
    scaledGlyph_.reset();
    engraved_.reset();
}

void SpeedButton::setGlyph(Bitmap glyph) {
    glyph_ = compact(std::move(glyph));
    makeGlyph_ = nullptr;
    dropMadeGlyphs();
    invalidate();
}

void SpeedButton::setGlyphMaker(std::function<Bitmap()> makeGlyph) {
    glyph_ = Bitmap();
    makeGlyph_ = std::move(makeGlyph);
    dropMadeGlyphs();
    invalidate();
}

void SpeedButton::setFlat(bool flat) {
    if (assignIfChanged(flat_, flat))
        invalidate();
}

Point SpeedButton::glyphPosition() const {
    // Placed as at 96 dpi, then scaled: centring in scaled pixels would round differently.
    const DensityScale scale = densityScale();
    const Size laidOut = scale.inverse().of(size());
    const int inset = flat_ ? 1 : ButtonFrameWidth;
    const int areaWidth = laidOut.width - 2 * inset;
    const int areaHeight = laidOut.height - 2 * inset;
    const int shift = pressed() ? 1 : 0;
    const Size picture = std::visit([](const auto& p) { return p.size(); }, sourceGlyph());
    return scale.of(Point{inset + (areaWidth - picture.width + 1) / 2 + shift,
                          inset + (areaHeight - picture.height + 1) / 2 + shift});
}

const SpeedButton::Glyph& SpeedButton::engravedGlyph() {
    if (!engraved_) {
        // Engraved as at 96 dpi, then scaled, so that its one-pixel offset grows too.
        const Bitmap engraved = std::visit(
            [](const auto& picture) {
                Bitmap made(picture.width() + 1, picture.height() + 1, EngravedKey);
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x)
                        if (picture.at(x, y) == colors::Black)
                            made.set(x + 1, y + 1, colors::BtnHighlight);
                }
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x)
                        if (picture.at(x, y) == colors::Black)
                            made.set(x, y, colors::BtnShadow);
                }
                return made;
            },
            sourceGlyph());
        // Three colours at most at 96 dpi: the key and the two edge colours.
        engraved_ = compact(scaledKeyed(engraved, densityScale(), EngravedKey));
    }
    return *engraved_;
}

void SpeedButton::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    const int line = densityScale().thickness(1);
    if (!flat_)
        drawButtonFace(painter, all, pressed(), densityScale());
    else if (pressed())
        painter.drawEdges(all, line, colors::BtnShadow, colors::BtnHighlight);
    else if (hovered_ && enabled())
        painter.drawEdges(all, line, colors::BtnHighlight, colors::BtnShadow);
    if (std::visit([](const auto& picture) { return picture.empty(); }, glyph()))
        return;
    const Point at = glyphPosition();
    if (enabled()) {
        // The bottom-left pixel's colour marks the pixels left out.
        std::visit(
            [&](const auto& picture) {
                painter.drawBitmapKeyed(picture, at, picture.at(0, picture.height() - 1));
            },
            glyph());
    } else {
        std::visit([&](const auto& picture) { painter.drawBitmapKeyed(picture, at, EngravedKey); },
                   engravedGlyph());
    }
}

void SpeedButton::densityScaleChanged() {
    dropMadeGlyphs();
}

void SpeedButton::setHovered(bool hovered) {
    if (assignIfChanged(hovered_, hovered) && flat_)
        invalidate();
}

void SpeedButton::mouseEnter() {
    if (enabled())
        setHovered(true);
}

void SpeedButton::mouseLeave() {
    setHovered(false);
}

void SpeedButton::enabledChanged() {
    dropPress();
    // A handler may disable buttons for the length of a long step and enable them again before
    // it returns. Painting at once shows them disabled meanwhile; a repaint at the next idle
    // moment would come after the handler and only ever show them enabled.
    repaintNow();
}

}  // namespace pellora::ui
