/*
 * Paints a message box's frame into a new bitmap: two nested one-pixel edges, then the caption
 * strip, then the caption's text.
 */
#include "hosts/page/PageBoxFrame.h"

#include "ui/gfx/Color.h"
#include "ui/gfx/Painter.h"
#include "ui/text/Font.h"

namespace pellora::ui {

namespace {

constexpr int Border = 3;
constexpr int CaptionHeight = 18;
constexpr int CaptionTextIndent = 4;
constexpr Color CaptionColor = rgb(10, 36, 106);

}  // namespace

PageBoxFrame pageBoxFrame(Size client, const Font& captionFont, std::string_view caption) {
    // The 1 is a blank row between strip and client area. A 200 by 100 client gives a 206 by 125
    // frame with the client at (3, 22), leaving 3 rows below it.
    const Size outer{client.width + 2 * Border, client.height + 2 * Border + CaptionHeight + 1};
    PageBoxFrame frame{Bitmap(outer.width, outer.height, colors::BtnFace),
                       {Border, Border + CaptionHeight + 1}};
    Painter painter(frame.pixels);
    const Rect all{0, 0, outer.width, outer.height};
    painter.drawEdge(all, colors::BtnFace, colors::BtnDarkShadow);
    painter.drawEdge({1, 1, outer.width - 2, outer.height - 2}, colors::BtnHighlight,
                     colors::BtnShadow);
    const Rect strip{Border, Border, outer.width - 2 * Border, CaptionHeight};
    painter.fillRect(strip, CaptionColor);
    const int textTop = strip.top + (strip.height - captionFont.lineHeight()) / 2;
    // Clipping cuts a caption too long for the strip, so it can't run over the border.
    Painter captionPainter = painter.clipped(strip);
    captionFont.draw(captionPainter, {strip.left + CaptionTextIndent, textTop}, caption,
                     colors::White);
    return frame;
}

}  // namespace pellora::ui
