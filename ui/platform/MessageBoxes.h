#pragma once

#include <string_view>

#include "ui/text/Font.h"

namespace pellora::ui {

class EventLoop;

// The font of message boxes: the desktop's default sans at the usual dialog size.
FontSpec messageFont();

// Shows a modal notice captioned with the application title: the text, unchanged, and an OK
// button. Returns once the player has closed it (OK, Enter, Escape or the close button), or at
// once when the program is ending. The windows behind are painted before it opens and keep
// repainting while it is open; the window that was focused gets the focus back, without a
// second activation.
void showNotice(EventLoop& loop, FontProvider& fonts, std::string_view text);

// The same for an error: the stop sign beside the text. The caller has finished the message.
void showErrorBox(EventLoop& loop, FontProvider& fonts, std::string_view text);

// For an error before the event loop runs: the text goes to standard error and, where a
// display can be opened, into an error box captioned "Application Error".
void showApplicationError(std::string_view text);

}  // namespace pellora::ui
