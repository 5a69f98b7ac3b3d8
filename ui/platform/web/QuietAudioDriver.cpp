#include "ui/platform/QuietAudioDriver.h"

// The browser's audio has no driver that writes to the console.
namespace pellora::ui {

void quietAudioDriver() {}

}  // namespace pellora::ui
