#include "tools/snapshot/HeadlessGameWindow.h"

#include <cstdio>
#include <utility>

#include "hosts/desktop/progressfile/PlayerDataFolder.h"
#include "hosts/sdl/LocalClock.h"
#include "ui/toolkit/DensityScaling.h"

namespace pellora::tools {

namespace {

ui::TimeOfDaySource clockShowing(std::optional<ui::TimeOfDay> pinned) {
    if (pinned)
        return [time = *pinned] { return time; };
    return ui::localTimeOfDay;
}

}  // namespace

bool readPin(const char* argument, HeadlessPins& pins) {
    unsigned long long seed = 0;
    ui::TimeOfDay time;
    if (std::sscanf(argument, "--seed=%llu", &seed) == 1) {
        pins.seed = seed;
        return true;
    }
    int dpi = 0;
    if (std::sscanf(argument, "--dpi=%d", &dpi) == 1) {
        pins.dpi = dpi;
        return true;
    }
    if (std::sscanf(argument, "--time=%d:%d:%d", &time.hours, &time.minutes, &time.seconds) == 3) {
        pins.time = time;
        return true;
    }
    return false;
}

HeadlessGameWindow::HeadlessGameWindow(std::function<void(const std::string&)> showNotice,
                                       HeadlessPins pins)
    : application_("pellora"),
      platform_(pins.seed),
      progress_(platform_.programFilePath().parent_path(), progressfile::playerDataFolder()),
      host_(platform_, progress_, fonts_, files_, clockShowing(pins.time)),
      form_(app::formServicesOn(host_, application_, sound_, random_, std::move(showNotice),
                                noBreaks_)) {
    if (pins.dpi)
        ui::scaleForDensity(form_, fonts_, *pins.dpi);
}

}  // namespace pellora::tools
