#pragma once

#include <string_view>

#include "ui/text/Font.h"

namespace pellora::ui {

class EventLoop;

// Shows a modal notice captioned with the application title: the text, unchanged, and an OK
// button. Returns once the player has closed it (OK, Enter, Escape or the close button), or at
// once when the program is ending. The windows behind are painted before it opens and keep
// repainting while it is open; the window that was focused gets the focus back, without a
// second activation.
void showNotice(EventLoop& loop, FontProvider& fonts, std::string_view text);

// The same for an error: the stop sign beside the text. The caller has finished the message.
void showErrorBox(EventLoop& loop, FontProvider& fonts, std::string_view text);

// Loads what every box needs beyond its window: the boxes' font, which on the desktop starts
// fontconfig, the costliest and riskiest work of a first box. Done once the main window shows,
// a failure then loses nothing, and the first box (a win's notice) has only its window to make.
void prepareBoxes(EventLoop& loop, FontProvider& fonts);

}  // namespace pellora::ui
