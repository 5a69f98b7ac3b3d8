/*
 * Shows a notice or an error box as a blocking call. Both kinds go through runBox(), which lays
 * the text out for a screen, puts a MessageBoxForm in a Window of its own and turns the event loop
 * through runModal() until the form is closed. The focused form is noted before the box exists and
 * restored once its window is gone.
 */
#include "ui/host/MessageBoxes.h"

#include <string>

#include "ui/host/EventLoop.h"
#include "ui/host/Window.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/boxes/MessageBoxForm.h"
#include "ui/toolkit/boxes/StopIcon.h"

namespace pellora::ui {

namespace {

Rect screenForBoxes(const EventLoop& loop) {
    if (const Window* main = loop.mainWindow())
        return main->displayBounds();
    // No main window is known before EventLoop::run() or after that window was removed, yet a box
    // can be asked for then.
    return loop.host().firstDisplayBounds();
}

void runBox(EventLoop& loop, FontProvider& fonts, std::string_view text, bool withIcon) {
    if (loop.terminating())
        return;
    loop.paintAll();
    Application& app = loop.application();
    Form* focusedBefore = app.focusedWindow();
    Window* owner = loop.mainWindow();

    const FontSpec font = loop.host().messageFont();
    const Rect screen = screenForBoxes(loop);
    const auto face = fonts.font(font);
    const Size screenSize{screen.width, screen.height};
    MessageBoxLayout layout = withIcon ? iconBoxLayout(*face, text, screenSize, "OK")
                                       : noticeBoxLayout(*face, text, screenSize, "OK");
    std::optional<Bitmap> icon;
    if (withIcon)
        icon = stopIcon(colors::BtnFace);
    MessageBoxForm form(app, fonts, font, std::move(layout), std::move(icon));
    {
        // The inner block destroys the window before the form, whose canvas ~Window() still
        // detaches from, and before the focus is restored below.
        Window box(loop, form, app.title(), form.layout().client,
                   {.resizable = false, .dialog = true});
        // Set before the box is shown, because a close request without a handler does nothing.
        box.onCloseRequest = [&form] { form.close(); };
        box.host().frameAsBox(owner != nullptr ? &owner->host() : nullptr, fonts, app.title(),
                              text);
        box.centreFrameOn(screen);
        loop.runGuarded([&] { box.show(); });
        loop.runModal(box, [&form] { return form.closed(); });
    }
    app.restoreFocusedWindow(focusedBefore);
    if (owner != nullptr && !loop.terminating())
        loop.runGuarded([owner] { owner->takeFocus(); });
}

}  // namespace

void showNotice(EventLoop& loop, FontProvider& fonts, std::string_view text) {
    runBox(loop, fonts, text, false);
}

void showErrorBox(EventLoop& loop, FontProvider& fonts, std::string_view text) {
    runBox(loop, fonts, text, true);
}

void prepareBoxes(EventLoop& loop, FontProvider& fonts) {
    // The provider keeps what it loads.
    fonts.font(loop.host().messageFont());
}

}  // namespace pellora::ui
