/*
 * Leaves the page a millisecond timestamp through inline JavaScript; another call overwrites it.
 */
#include "ui/platform/web/PageSignals.h"

#include <emscripten.h>

namespace pellora::ui {

void announceFirstFrame() {
    EM_ASM(globalThis.firstFrameAt = performance.now(););
}

}  // namespace pellora::ui
