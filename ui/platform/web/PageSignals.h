#pragma once

namespace pellora::ui {

// Tells the page that its first complete frame is shown: sets globalThis.firstFrameAt to the
// page's clock, which the page's tests and figures wait for.
void announceFirstFrame();

}  // namespace pellora::ui
