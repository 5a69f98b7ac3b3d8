// The web page's entry: the game on the page's host, SDL on the page's canvas, with the fonts,
// cues and backgrounds of the page's data. main() never returns while the page is open: the
// event loop sleeps between the page's events.
#include <filesystem>
#include <string>

#include "app/RunGame.h"
#include "hosts/page/DroppedPictures.h"
#include "hosts/page/GameValuesRegion.h"
#include "hosts/page/PageGamePlatform.h"
#include "hosts/page/PageHost.h"
#include "hosts/page/droppedbackgrounds/PageBackgrounds.h"
#include "ui/form/Pellora1.h"

int main() {
    using namespace pellora;
    // The sample backgrounds are opened by bare name from the current folder, as on the desktop.
    std::filesystem::current_path(ui::PageFolder);
    // The backgrounds the player dropped on an earlier visit replace the samples of their levels.
    droppedbackgrounds::restoreLevelBackgrounds();
    ui::PageHost host;
    return app::playGame(host, [](ui::EventLoop& loop, ui::TForm1& form) {
        // A picture dropped on the page becomes the background of the game in play, once it has
        // passed every rule a level's background file meets, and stays that level's.
        ui::takeDroppedPictures(loop, [&form](const std::string& dropped) {
            form.showBackgroundFile(dropped);
            droppedbackgrounds::keepLevelBackground(dropped, form.game().backgroundFileName());
        });
        ui::keepGameValuesAnnounced(loop, form.game());
    });
}
