/*
 * Wires the game's form to a platform, progress store and clock that honour the pins, then
 * rescales the finished layout if a density is pinned.
 */
#include "tools/snapshot/HeadlessGameWindow.h"

#include <cstdio>
#include <utility>

#include "hosts/desktop/progressfile/PlayerDataFolder.h"
#include "hosts/sdl/LocalClock.h"
#include "ui/toolkit/DensityScaling.h"

namespace pellora::tools {

namespace {

ui::TimeOfDaySource clockShowing(std::optional<ui::TimeOfDay> pinned) {
    // The lambda holds its own copy, so the clock stands still at that time.
    if (pinned)
        return [time = *pinned] { return time; };
    return ui::localTimeOfDay;
}

}  // namespace

// Members are built in the header's order, which puts form_ last, after the host and services
// handed to it.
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
