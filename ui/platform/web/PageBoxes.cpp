#include <cstdio>

#include "ui/platform/MessageBoxes.h"

// The page's message boxes, for now: the text goes to the browser's console and the game goes
// on. A box drawn by the toolkit over the game, modal within the page, is still to come.
namespace pellora::ui {

FontSpec messageFont() {
    return {"sans-serif", 12, false};
}

void showNotice(EventLoop&, FontProvider&, std::string_view text) {
    std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
}

void showErrorBox(EventLoop&, FontProvider&, std::string_view text) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

void showApplicationError(std::string_view text) {
    std::fprintf(stderr, "Application Error\n%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace pellora::ui
