#pragma once

#include <string_view>

namespace pellora::ui {

// Tells the page that its first complete frame is shown: sets globalThis.firstFrameAt to the
// page's clock, which the page's tests and figures wait for, and lets the page drop its loading
// indicator (Module.onFirstFrame).
void announceFirstFrame();

// Puts the values of the three LED displays in the page's polite live region, which a screen
// reader reads out when its text changes. Call it only when one of them has changed.
void announceGameValues(int clicksLeft, int level, int score);

// Tells the page the text of the message box now shown, or that none is (an empty text): the
// page keeps it in an element with the role of an alert dialog, which a screen reader reads
// out, as a desktop's reads a box. Its data-shown attribute counts the boxes shown.
void announceBox(std::string_view text);

}  // namespace pellora::ui
