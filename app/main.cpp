// Program entry: the application object, the main window with every control, the event loop,
// and the end of the program when the window closes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <typeinfo>

#include "app/ApplicationTitle.h"
#include "app/StandardStreams.h"
#include "assets/EmbeddedPixels.h"
#include "game/ErrorText.h"
#include "game/Errors.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/desktop/progressfile/PlayerDataFolder.h"
#include "hosts/posix/PosixFileAccess.h"
#include "model/SeededRandom.h"
#include "ui/form/Pellora1.h"
#include "ui/platform/EventLoop.h"
#include "ui/platform/LocalClock.h"
#include "ui/platform/LostWindows.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/ScreenDensity.h"
#include "ui/platform/SdlCuePlayer.h"
#include "ui/platform/SessionEnd.h"
#include "ui/platform/SystemFontProvider.h"
#include "ui/platform/SystemGamePlatform.h"
#include "ui/platform/Window.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/DensityScaling.h"

namespace {

using namespace pellora;

void runGame(game::GamePlatform& platform) {
    const std::filesystem::path programFile = platform.programFilePath();
    ui::Application application(app::applicationTitle(programFile));
    ui::SystemFontProvider fonts;
    ui::EventLoop loop(application, ui::DisplayOpening::Meanwhile);
    hosts::PosixFileAccess files;
    ui::SdlCuePlayer sound(loop, files);
    model::SeededRandom random;
    progressfile::FileProgressStore progress(programFile.parent_path(),
                                             progressfile::playerDataFolder());

    application.setErrorReporter([&](const std::exception& error) {
        ui::showErrorBox(loop, fonts, game::errorBoxText(game::errorMessage(error)));
    });
    const ui::FormServices services{application,
                                    fonts,
                                    sound.player(),
                                    platform,
                                    progress,
                                    random,
                                    [&](const std::string& text) { ui::showNotice(loop, fonts, text); },
                                    ui::localTimeOfDay,
                                    files,
                                    loop.decodeBreaks()};
    ui::TForm1 form(services);
    // Building the window's contents needs nothing of the display, which opens meanwhile; nor
    // does decoding the pictures of its first frame.
    loop.whileDisplayOpens([&form] { form.preparePictures(); });
    loop.awaitDisplay();
    // However the session ends, a win whose save is pending is saved first.
    ui::quitOnHangUp();
    const ui::BeforeLosingTheDisplay lastWords([&form] {
        try {
            form.saveUnsavedProgress();
        } catch (...) {
            // The process ends now whatever happens; there is nowhere left to tell it.
        }
    });

    ui::Window window(loop, form, ui::TForm1::Caption, form.clientSize());
    ui::scaleForDensity(form, fonts, ui::screenDensity(window.handle()));
    constexpr ui::Size Frame{ui::TForm1::OuterSize.width - ui::TForm1::LaidOutClientSize.width,
                             ui::TForm1::OuterSize.height - ui::TForm1::LaidOutClientSize.height};
    const ui::Rect room = window.workArea();
    window.setClientSize(
        ui::openingClientSize(form.clientSize(), ui::TForm1::LaidOutClientSize,
                              {room.width - Frame.width, room.height - Frame.height}));
    // Drawing the icon takes a while, and nothing in the first frame needs it.
    loop.runWhenIdle([&window] { window.setIcon(assets::windowIcon()); });
    const ui::Size client = form.clientSize();
    window.setFirstPosition(ui::desktopCentredPosition(
        ui::desktopBounds(), {client.width + Frame.width, client.height + Frame.height}));
    loop.run(window);
    // A win whose save found the file locked is saved now. The window is gone and the loop
    // shows no more boxes, so a failure can only be told on standard error.
    try {
        form.saveUnsavedProgress();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", application.title().c_str(),
                     game::errorBoxText(game::errorMessage(error)).c_str());
    }
}

// Our windows take keys and clicks but never typed text, so no key sequence ever needs composing.
// Yet opening the display has Xlib's input method read the locale's whole table of compose
// sequences (some 6,000 lines for UTF-8 locales): over a third of the work before the first frame
// and half a megabyte kept for the life of the program. An empty table spares both.
void skipComposeTable() {
    setenv("XCOMPOSEFILE", "/dev/null", 1);
}

// An error before the event loop runs cannot go to the error box of the loop.
void reportStartupError(const std::exception& error, const std::filesystem::path& programFile) {
    const auto* own = dynamic_cast<const game::Exception*>(&error);
    const std::string className = own != nullptr ? own->className() : "Exception";
    const std::string module = programFile.filename().native();
    ui::showApplicationError(game::applicationErrorText(
        className, module, reinterpret_cast<std::uintptr_t>(&error), game::errorMessage(error)));
}

}  // namespace

int main() {
    app::openMissingStandardStreams();
    skipComposeTable();
    ui::dropErrorsAboutLostWindows();
    ui::SystemGamePlatform platform;
    try {
        runGame(platform);
    } catch (const std::exception& error) {
        reportStartupError(error, platform.programFilePath());
        return 1;
    }
    return 0;
}
