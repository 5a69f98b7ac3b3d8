// The web page's entry: the same application object, main window and event loop as the desktop
// program's, on the page's canvas, with the fonts, cues and backgrounds of the page's data.
// main() never returns while the page is open: the event loop sleeps between the page's events.
#include <exception>
#include <filesystem>
#include <string>

#include "app/ApplicationTitle.h"
#include "game/ErrorText.h"
#include "game/Errors.h"
#include "hosts/page/droppedbackgrounds/PageBackgrounds.h"
#include "hosts/page/progressstore/PageProgressStore.h"
#include "model/SeededRandom.h"
#include "ui/form/Pellora1.h"
#include "ui/platform/EventLoop.h"
#include "ui/platform/MessageBoxes.h"
#include "ui/platform/ScreenDensity.h"
#include "ui/platform/SdlCuePlayer.h"
#include "ui/platform/Window.h"
#include "ui/platform/web/DroppedPictures.h"
#include "ui/platform/web/GameValuesRegion.h"
#include "ui/platform/web/PageFiles.h"
#include "ui/platform/web/PageFontProvider.h"
#include "ui/platform/web/PageGamePlatform.h"
#include "ui/platform/web/PageQuery.h"
#include "ui/platform/web/PageSignals.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/DensityScaling.h"

namespace {

using namespace pellora;

void runGame(game::GamePlatform& platform) {
    ui::Application application(app::applicationTitle(platform.programFilePath().string()));
    ui::PageFontProvider fonts(std::string(ui::PageFolder) + "/fonts");
    ui::EventLoop loop(application);
    ui::PageFileAccess files;
    ui::SdlCuePlayer sound(loop, files);
    model::SeededRandom random;
    progressstore::PageProgressStore progress;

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
                                    ui::pageTimeOfDay,
                                    files,
                                    loop.decodeBreaks()};
    ui::TForm1 form(services);

    ui::Window window(loop, form, ui::TForm1::Caption, form.clientSize());
    ui::scaleForDensity(form, fonts, ui::screenDensity(window.handle()));
    // A picture dropped on the page becomes the background of the game in play, once it has
    // passed every rule a level's background file meets, and stays that level's.
    ui::takeDroppedPictures(loop, [&](const std::string& dropped) {
        form.showBackgroundFile(dropped);
        droppedbackgrounds::keepLevelBackground(dropped, form.game().backgroundFileName());
    });
    ui::keepGameValuesAnnounced(loop, form.game());
    loop.runWhenIdle([] {
        ui::announceFirstFrame();
        // What the first frame did not need comes now, before the player can ask for it.
        ui::fetchPageFilesLater();
    });
    loop.run(window);
}

}  // namespace

int main() {
    // The sample backgrounds are opened by bare name from the current folder, as on the desktop.
    std::filesystem::current_path(ui::PageFolder);
    // The backgrounds the player dropped on an earlier visit replace the samples of their levels.
    droppedbackgrounds::restoreLevelBackgrounds();
    ui::PageGamePlatform platform;
    try {
        runGame(platform);
    } catch (const std::exception& error) {
        ui::showApplicationError(error.what());
        return 1;
    }
    return 0;
}
