#include "tools/snapshot/HeadlessGameWindow.h"

#include <utility>

#include "progressfile/PlayerDataFolder.h"
#include "ui/platform/LocalClock.h"

namespace pellora::tools {

HeadlessGameWindow::HeadlessGameWindow(std::function<void(const std::string&)> showNotice)
    : application_("pellora"),
      progress_(platform_.programFilePath().parent_path(), progressfile::playerDataFolder()),
      form_({application_, fonts_, sound_, platform_, progress_, random_, std::move(showNotice),
             ui::localTimeOfDay}) {}

}  // namespace pellora::tools
