#include "hosts/desktop/QuietAudioDriver.h"

#include <alsa/asoundlib.h>

#include <mutex>

namespace pellora::ui {

namespace {

// ALSA writes a dozen lines to stderr at every device it cannot find; without a sound card that
// would be every try to open one. The game has nothing to say about a missing card.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAudioDriver() {
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(&dropAlsaMessage); });
}

}  // namespace pellora::ui
