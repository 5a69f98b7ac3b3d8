// The desktop's part in message boxes: the window manager frames them, the desktop's sans
// draws them, and an error before the event loop gets a box of its own.
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "ui/platform/BoxWindowSetup.h"
#include "ui/platform/EventLoop.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/SystemFontProvider.h"
#include "ui/platform/Window.h"
#include "ui/toolkit/Application.h"

namespace pellora::ui {

FontSpec messageFont() {
    return {SystemFontProvider::MessageFamily, 12, false};
}

BoxWindowSetup::BoxWindowSetup(Window& box, Window* owner, FontProvider&, std::string_view,
                               std::string_view) {
    if (owner != nullptr)
        SDL_SetWindowModalFor(box.handle(), owner->handle());
}

BoxWindowSetup::~BoxWindowSetup() = default;

void showApplicationError(std::string_view text) {
    std::fprintf(stderr, "Application Error\n%.*s\n", static_cast<int>(text.size()), text.data());
    try {
        Application app("Application Error");
        EventLoop loop(app);
        SystemFontProvider fonts;
        showErrorBox(loop, fonts, text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "(no error box: %s)\n", e.what());
    }
}

}  // namespace pellora::ui
