/*
 * Shows notices and error boxes through one routine, differing only in the icon and the layout
 * that makes room for it. It paints the windows behind, lays out the text for the screen, runs the
 * box modally until its form is closed, then hands the focus back.
 */
#include "ui/platform/MessageBoxes.h"

#include <SDL.h>

#include <string>

#include "ui/platform/BoxWindowSetup.h"
#include "ui/platform/EventLoop.h"
#include "ui/platform/Window.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/boxes/MessageBoxForm.h"
#include "ui/toolkit/boxes/StopIcon.h"

namespace pellora::ui {

namespace {

Rect screenForBoxes(const EventLoop& loop) {
    if (const Window* main = loop.mainWindow())
        return main->displayBounds();
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetDisplayBounds(0, &r);
    return {r.x, r.y, r.w, r.h};
}

void runBox(EventLoop& loop, FontProvider& fonts, std::string_view text, bool withIcon) {
    if (loop.terminating())
        return;
    loop.paintAll();
    Application& app = loop.application();
    // Noted before the box opens, so that it can be restored afterwards.
    Form* focusedBefore = app.focusedWindow();
    Window* owner = loop.mainWindow();

    const FontSpec font = messageFont();
    const Rect screen = screenForBoxes(loop);
    const auto face = fonts.font(font);
    const Size screenSize{screen.width, screen.height};
    MessageBoxLayout layout = withIcon ? iconBoxLayout(*face, text, screenSize, "OK")
                                       : noticeBoxLayout(*face, text, screenSize, "OK");
    std::optional<Bitmap> icon;
    if (withIcon)
        icon = stopIcon(colors::BtnFace);
    // The form is declared outside the block because the window refers to it: the window goes
    // first, and is gone before the focus is restored.
    MessageBoxForm form(app, fonts, font, std::move(layout), std::move(icon));
    {
        Window box(loop, form, app.title(), form.layout().client,
                   {.resizable = false, .dialog = true});
        // A close request only closes the form; the modal loop's condition below then sees it
        // closed.
        box.onCloseRequest = [&form] { form.close(); };
        const BoxWindowSetup setup(box, owner, fonts, app.title(), text);
        box.centreFrameOn(screen);
        loop.runGuarded([&] { box.show(); });
        loop.runModal(box, [&form] { return form.closed(); });
    }
    app.restoreFocusedWindow(focusedBefore);
    // Checked again, as the program may have begun to end while the box was open.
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

}  // namespace pellora::ui
