#include "ui/toolkit/controls/SpeedButton.h"

#include <optional>
#include <utility>
#include <variant>

#include "ui/gfx/Painter.h"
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

const SpeedButton::Glyph& SpeedButton::glyph() const {
    if (makeGlyph_)
        glyph_ = compact(std::exchange(makeGlyph_, nullptr)());
    return glyph_;
}

void SpeedButton::setGlyph(Bitmap glyph) {
    glyph_ = compact(std::move(glyph));
    makeGlyph_ = nullptr;
    engraved_.reset();
    invalidate();
}

void SpeedButton::setGlyphMaker(std::function<Bitmap()> makeGlyph) {
    glyph_ = Bitmap();
    makeGlyph_ = std::move(makeGlyph);
    engraved_.reset();
    invalidate();
}

void SpeedButton::setFlat(bool flat) {
    if (assignIfChanged(flat_, flat))
        invalidate();
}

Point SpeedButton::glyphPosition() const {
    const int inset = flat_ ? 1 : ButtonFrameWidth;
    const int areaWidth = width() - 2 * inset;
    const int areaHeight = height() - 2 * inset;
    const int shift = pressed() ? 1 : 0;
    const Size picture = std::visit([](const auto& p) { return p.size(); }, glyph());
    return {inset + (areaWidth - picture.width + 1) / 2 + shift,
            inset + (areaHeight - picture.height + 1) / 2 + shift};
}

const IndexedBitmap& SpeedButton::engravedGlyph() {
    if (!engraved_) {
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
            glyph());
        // Three colours at most: the key and the two edge colours.
        engraved_ = IndexedBitmap::from(engraved);
    }
    return *engraved_;
}

void SpeedButton::paint(Painter& painter) {
    const Rect all{0, 0, width(), height()};
    if (!flat_)
        drawButtonFace(painter, all, pressed());
    else if (pressed())
        painter.drawEdge(all, colors::BtnShadow, colors::BtnHighlight);
    else if (hovered_ && enabled())
        painter.drawEdge(all, colors::BtnHighlight, colors::BtnShadow);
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
        painter.drawBitmapKeyed(engravedGlyph(), at, EngravedKey);
    }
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
