#pragma once

namespace pellora::ui {

// The screen's density in pixels per inch, as the desktop announces it for its fonts; 96 where
// it announces nothing usable. Needs SDL's video to be running.
int screenDensity();

}  // namespace pellora::ui
