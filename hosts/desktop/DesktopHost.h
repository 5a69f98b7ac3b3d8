#pragma once

#include <future>
#include <optional>
#include <vector>

#include "hosts/Host.h"
#include "hosts/desktop/SystemFonts.h"
#include "hosts/desktop/SystemGamePlatform.h"
#include "hosts/desktop/progressfile/FileProgressStore.h"
#include "hosts/posix/PosixFileAccess.h"
#include "hosts/sdl/SdlHost.h"

union SDL_Event;

namespace pellora::ui {

class DesktopWindow;

// The desktop's host: SDL's video on an X server, its windows framed by the window manager where
// one runs, and a box of its own for an error before the event loop; the system's fonts, the
// progress file beside the program or in the player's data folder, the local clock.
class DesktopHost final : public SdlHost {
  public:
    DesktopHost() = default;
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void openDisplay(hosts::DisplayOpening opening) override;
    bool awaitingDisplay() const override { return displayOpening_.valid(); }
    bool displayStillOpening() const override;
    void awaitDisplay() override;
    void closeDisplay() override;

    std::unique_ptr<hosts::HostWindow> openWindow(hosts::WindowContents& contents,
                                                  const std::string& caption, Size clientSize,
                                                  hosts::WindowStyle style) override;
    // SDL marks a key's auto-repeats as repeats only while the window that got its first press
    // keeps the focus; the X server's reports of the keys held tell the rest (HeldKeys.h).
    bool isRepeat(const hosts::HostEvent& keyDown) override;

    FontSpec messageFont() const override;
    // The text goes to standard error and, where a display can be opened, into an error box
    // captioned "Application Error".
    void showStartupError(const std::exception& error) override;
    void showStartupError(std::string_view text);

    void quietAudioDriver() override;
    // A hang-up is taken as a request to quit; the X server going away has the last words said.
    std::unique_ptr<hosts::SessionEndWatch> watchSessionEnd(
        std::function<void()> lastWords) override;
    // Drawing the icon takes a while, and nothing in the first frame needs it.
    void afterFirstFrame(hosts::HostWindow& main) override;

    game::GamePlatform& platform() override { return platform_; }
    // Made when first asked for: finding the program's folder may fail, which the game tells.
    game::ProgressStore& progress() override;
    base::TimeOfDay timeOfDay() override;
    FontProvider& fonts() override;
    base::FileAccess& files() override { return files_; }

  private:
    // Another program's destruction of one of our windows comes as its close request.
    hosts::HostEvent translated(const SDL_Event& event) override;
    void waitForSdlEvent(SDL_Event& event) override;
    void watchDisplay();

    std::future<void> displayOpening_;
    std::vector<DesktopWindow*> windows_;
    SystemGamePlatform platform_;
    hosts::PosixFileAccess files_;
    std::optional<FontFaceProvider> fonts_;
    std::optional<progressfile::FileProgressStore> progress_;
};

}  // namespace pellora::ui
