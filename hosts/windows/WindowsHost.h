#pragma once

#include <cstdint>
#include <optional>

#include "hosts/Host.h"
#include "hosts/sdl/SdlHost.h"
#include "hosts/windows/WindowsFileAccess.h"
#include "hosts/windows/WindowsGamePlatform.h"
#include "hosts/windows/WindowsProgressFile.h"
#include "ui/text/FontFaceProvider.h"

namespace pellora::ui {

// The Windows host: SDL's windows video driver, the fonts shipped beside the program, the
// progress file (WindowsProgressFile), the local clock. The deal's seed and the clock's time may be
// pinned, as a test that compares the window with a snapshot needs.
class WindowsHost final : public SdlHost {
  public:
    WindowsHost(std::optional<std::uint64_t> seed, std::optional<base::TimeOfDay> time);

    // SDL opens Windows' display at once: there is no server to wait for.
    void openDisplay(hosts::DisplayOpening opening) override;
    void closeDisplay() override;

    std::unique_ptr<hosts::HostWindow> openWindow(hosts::WindowContents& contents,
                                                  const std::string& caption, Size clientSize,
                                                  hosts::WindowStyle style) override;

    FontSpec messageFont() const override;
    // The text goes into a system message box captioned "Application Error".
    void showStartupError(const std::exception& error) override;

    std::unique_ptr<hosts::SessionEndWatch> watchSessionEnd(
        std::function<void()> lastWords) override;
    void afterFirstFrame(hosts::HostWindow& main) override;

    game::GamePlatform& platform() override { return platform_; }
    game::ProgressStore& progress() override;
    base::TimeOfDay timeOfDay() override;
    FontProvider& fonts() override { return fonts_; }
    base::FileAccess& files() override { return files_; }

  private:
    hosts::HostEvent translated(const SDL_Event& event) override;
    void waitForSdlEvent(SDL_Event& event) override;

    std::optional<base::TimeOfDay> time_;
    WindowsGamePlatform platform_;
    WindowsFileAccess files_;
    FontFaceProvider fonts_;
    std::optional<WindowsProgressFile> progress_;
};

}  // namespace pellora::ui
