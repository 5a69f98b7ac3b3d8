// The page's part in message boxes: drawn by the toolkit over the game on the page's canvas, in
// a frame of the page's own, and told to the page for screen readers. An error before the event
// loop runs goes to the browser's console.
#include <cstdio>
#include <utility>

#include "ui/platform/BoxWindowSetup.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/Window.h"
#include "ui/platform/web/PageBoxFrame.h"
#include "ui/platform/web/PageCanvas.h"
#include "ui/platform/web/PageSignals.h"

namespace pellora::ui {

FontSpec messageFont() {
    return {"sans-serif", 12, false};
}

BoxWindowSetup::BoxWindowSetup(Window& box, Window*, FontProvider& fonts, std::string_view caption,
                               std::string_view text) {
    FontSpec captionFont = messageFont();
    captionFont.bold = true;
    PageBoxFrame frame = pageBoxFrame(box.form().clientSize(), *fonts.font(captionFont), caption);
    framePageBox(box, std::move(frame.pixels), frame.clientAt);
    announceBox(text);
}

BoxWindowSetup::~BoxWindowSetup() {
    announceBox({});
}

void showApplicationError(std::string_view text) {
    std::fprintf(stderr, "Application Error\n%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace pellora::ui
