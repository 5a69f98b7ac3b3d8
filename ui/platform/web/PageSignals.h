#pragma once

#include <string_view>

namespace pellora::ui {

// Tells the page that its first complete frame is shown: sets globalThis.firstFrameAt to the
// page's clock, which the page's tests and figures wait for.
void announceFirstFrame();

// Tells the page the text of the message box now shown, or that none is (an empty text): the
// page keeps it in an element with the role of an alert dialog, which a screen reader reads
// out, as a desktop's reads a box. Its data-shown attribute counts the boxes shown.
void announceBox(std::string_view text);

}  // namespace pellora::ui
