#include "hosts/page/PageSignals.h"

#include <emscripten.h>

#include <string>

EM_JS(void, showBoxText, (const char* text), {
    let box = document.getElementById("pellora-box");
    if (box === null) {
        box = document.createElement("div");
        box.id = "pellora-box";
        box.setAttribute("role", "alertdialog");
        box.setAttribute("aria-live", "assertive");
        // Read out, never seen: the canvas shows the box.
        box.style.cssText = "position:absolute;width:1px;height:1px;overflow:hidden;" +
                            "clip-path:inset(50%);white-space:pre-wrap";
        document.body.append(box);
    }
    box.textContent = UTF8ToString(text);
    box.hidden = box.textContent === "";
    // Counts the boxes shown, so that a box that follows another with the same text is told apart.
    if (!box.hidden)
        box.dataset.shown = String(Number(box.dataset.shown || 0) + 1);
});

EM_JS(void, showGameValues, (const char* text), {
    document.getElementById("pellora-values").textContent = UTF8ToString(text);
});

namespace pellora::ui {

void announceFirstFrame() {
    EM_ASM({
        globalThis.firstFrameAt = performance.now();
        if (Module.onFirstFrame)
            Module.onFirstFrame();
    });
}

void announceGameValues(int clicksLeft, int level, int score) {
    showGameValues(("Clicks left " + std::to_string(clicksLeft) + ", level " +
                    std::to_string(level) + ", score " + std::to_string(score))
                       .c_str());
}

void announceBox(std::string_view text) {
    showBoxText(std::string(text).c_str());
}

}  // namespace pellora::ui
