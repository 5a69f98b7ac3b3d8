#include "hosts/page/PageClosing.h"

#include <emscripten.h>

#include <utility>

namespace {

// The browser calls back into the program by a name, so the words wait under one. The page's
// one program says them once.
std::function<void()> lastWordsOfThePage;

}  // namespace

// The storage tells the closing page from the open one by Module.pageClosing (see
// progress-storage.js), set only while the last words are said.
EM_JS(void, sayLastWordsWhenThePageCloses, (), {
    addEventListener("pagehide", function(event) {
        if (event.persisted)
            return;
        Module.pageClosing = true;
        try {
            _pellora_page_closing();
        } finally {
            Module.pageClosing = false;
        }
    });
});

extern "C" EMSCRIPTEN_KEEPALIVE void pellora_page_closing() {
    if (lastWordsOfThePage)
        std::exchange(lastWordsOfThePage, nullptr)();
}

namespace pellora::ui {

WhenThePageCloses::WhenThePageCloses(std::function<void()> lastWords) {
    static const bool listening = (sayLastWordsWhenThePageCloses(), true);
    (void)listening;
    lastWordsOfThePage = std::move(lastWords);
}

WhenThePageCloses::~WhenThePageCloses() {
    lastWordsOfThePage = nullptr;
}

}  // namespace pellora::ui
