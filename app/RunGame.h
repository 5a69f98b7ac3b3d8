#pragma once

#include <functional>
#include <string>
#include <utility>

#include "hosts/Host.h"
#include "model/RandomSource.h"
#include "ui/form/Pellora1.h"

namespace pellora::ui {
class EventLoop;
class TForm1;
}  // namespace pellora::ui

namespace pellora::app {

// What a host adds to the game in play once its main window exists (the page: pictures dropped
// on it).
using HostAdditions = std::function<void(ui::EventLoop&, ui::TForm1&)>;

// The main window's services on `host`: its platform, progress, clock, fonts and files, with the
// caller's sound, random source and notices. The game's run is built with them, and so is every
// main window without a display (the snapshot tool, the tests and benchmarks of the window).
ui::FormServices formServicesOn(hosts::GameHost& host, ui::Application& application,
                                ui::SoundPlayer& sound, model::RandomSource& random,
                                std::function<void(const std::string&)> showNotice,
                                const ui::DecodeBreaks& decodeBreaks);

// A host without a display, of parts at hand.
class HeadlessHost final : public hosts::GameHost {
  public:
    HeadlessHost(game::GamePlatform& platform, game::ProgressStore& progress,
                 ui::FontProvider& fonts, base::FileAccess& files, base::TimeOfDaySource clock)
        : platform_(&platform),
          progress_(&progress),
          fonts_(&fonts),
          files_(&files),
          clock_(std::move(clock)) {}

    game::GamePlatform& platform() override { return *platform_; }
    game::ProgressStore& progress() override { return *progress_; }
    base::TimeOfDay timeOfDay() override { return clock_(); }
    ui::FontProvider& fonts() override { return *fonts_; }
    base::FileAccess& files() override { return *files_; }

  private:
    game::GamePlatform* platform_;
    game::ProgressStore* progress_;
    ui::FontProvider* fonts_;
    base::FileAccess* files_;
    base::TimeOfDaySource clock_;
};

// Builds the game on `host` (the application object, the main window with every control, the
// event loop, the cues) and runs it until the player closes its window or the session ends.
// However it ends, a win whose save is pending is saved. Returns the program's exit code: an
// error before the event loop runs is told by the host, and gives 1.
int playGame(hosts::Host& host, const HostAdditions& additions = {});

}  // namespace pellora::app
