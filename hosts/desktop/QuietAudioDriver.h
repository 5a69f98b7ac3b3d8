#pragma once

namespace pellora::ui {

// Keeps the audio driver's own complaints about a missing sound card off the terminal. Safe to
// call at every try to open a device.
void quietAudioDriver();

}  // namespace pellora::ui
