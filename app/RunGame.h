#pragma once

#include <functional>

#include "hosts/Host.h"

namespace pellora::ui {
class EventLoop;
class TForm1;
}  // namespace pellora::ui

namespace pellora::app {

// What a host adds to the game in play once its main window exists (the page: pictures dropped
// on it).
using HostAdditions = std::function<void(ui::EventLoop&, ui::TForm1&)>;

// Builds the game on `host` (the application object, the main window with every control, the
// event loop, the cues) and runs it until the player closes its window or the session ends.
// However it ends, a win whose save is pending is saved. Returns the program's exit code: an
// error before the event loop runs is told by the host, and gives 1.
int playGame(hosts::Host& host, const HostAdditions& additions = {});

}  // namespace pellora::app
