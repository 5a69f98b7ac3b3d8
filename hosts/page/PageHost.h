#pragma once

#include <vector>

#include "hosts/Host.h"
#include "hosts/page/PageFiles.h"
#include "hosts/page/PageGamePlatform.h"
#include "hosts/page/progressstore/PageProgressStore.h"
#include "hosts/sdl/SdlHost.h"
#include "ui/text/FontFaceProvider.h"

union SDL_Event;

namespace pellora::ui {

class PageWindow;

// The page's host: SDL on the page's canvas, the program asleep between the page's events, the
// game's window and the message boxes drawn over it on the one canvas. All of it is this
// object's: the page keeps no window state of its own. The fonts travel in the page's data, the
// progress lives in the browser's storage, the clock may be pinned by the page's address.
class PageHost final : public SdlHost {
  public:
    PageHost();
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    void openDisplay(hosts::DisplayOpening opening) override;
    void closeDisplay() override;

    std::unique_ptr<hosts::HostWindow> openWindow(hosts::WindowContents& contents,
                                                  const std::string& caption, Size clientSize,
                                                  hosts::WindowStyle style) override;

    FontSpec messageFont() const override;
    // To the browser's console.
    void showStartupError(const std::exception& error) override;

    // The page closed or reloaded (WhenThePageCloses).
    std::unique_ptr<hosts::SessionEndWatch> watchSessionEnd(
        std::function<void()> lastWords) override;
    // Tells the page that its first frame is shown, and fetches what the first frame did not
    // need, before the player can ask for it.
    void afterFirstFrame(hosts::HostWindow& main) override;

    game::GamePlatform& platform() override { return platform_; }
    game::ProgressStore& progress() override { return progress_; }
    base::TimeOfDay timeOfDay() override;
    FontProvider& fonts() override { return fonts_; }
    // A file the page's data left out is fetched when first wanted.
    base::FileAccess& files() override { return files_; }

    // The windows on the canvas, bottom first: the game's, then the boxes over it. Each window
    // stands here while it exists.
    std::vector<PageWindow*>& layers() { return layers_; }
    // Every window on the canvas is to be shown whole once painted.
    void exposeAll();
    // A name for a box: never one of SDL's, which count up from 1.
    std::uint32_t nextBoxId() { return --lastBoxId_; }

  private:
    // Every event of the page is the canvas's: the window events go to the window they concern,
    // the input to the top window, which a box is while it is there.
    hosts::HostEvent translated(const SDL_Event& event) override;
    // The program sleeps until the page hands SDL an event.
    void waitForSdlEvent(SDL_Event& event) override;

    std::vector<PageWindow*> layers_;
    std::uint32_t lastBoxId_ = 0x7fffffff;
    PageGamePlatform platform_;
    progressstore::PageProgressStore progress_;
    // The page has no system fonts to ask: its data holds the table's faces, cut down, and every
    // other family, the boxes' sans-serif included, is the table's plainest face.
    FontFaceProvider fonts_;
    PageFileAccess files_;
};

}  // namespace pellora::ui
