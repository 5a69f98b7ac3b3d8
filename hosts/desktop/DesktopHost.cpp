#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/EmbeddedPixels.h"
#include "game/ErrorText.h"
#include "game/Errors.h"
#include "hosts/desktop/DesktopWindow.h"
#include "hosts/desktop/HeldKeys.h"
#include "hosts/desktop/LostWindows.h"
#include "hosts/desktop/QuietAudioDriver.h"
#include "hosts/desktop/SessionEnd.h"
#include "hosts/sdl/LocalClock.h"
#include "hosts/sdl/SdlEvents.h"
#include "hosts/desktop/progressfile/PlayerDataFolder.h"
#include "ui/host/EventLoop.h"
#include "ui/host/MessageBoxes.h"
#include "ui/toolkit/Application.h"

namespace pellora::ui {

namespace {

using hosts::HostEvent;

// SDL prefers a DirectColor visual wherever the server offers one, for gamma ramps we never set;
// window managers and compositors that draw frames in the screen's default visual then paint
// our title bars black. Left to it, SDL takes the default visual's kind, TrueColor.
void keepDefaultVisual() {
    setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 1);
}

bool isAltF4(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F4 &&
           (event.key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

DesktopHost::~DesktopHost() = default;

void DesktopHost::openDisplay(hosts::DisplayOpening opening) {
    // Set on the program's thread: the environment is no place for two threads at once.
    setSdlVideoHints();
    // A windowed game has no business asking the compositor to stop compositing the desktop:
    // the screen would flicker as the game starts and ends.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Nor has a puzzle, which may wait hours for its player, any business keeping the screen
    // saver, and the screen lock with it, from coming on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    keepDefaultVisual();
    if (opening == hosts::DisplayOpening::Meanwhile) {
        // Opening the display is mostly waiting for the server's answers, one after another.
        displayOpening_ = std::async(std::launch::async, openSdlVideo);
        return;
    }
    openSdlVideo();
    watchDisplay();
}

bool DesktopHost::displayStillOpening() const {
    using namespace std::chrono_literals;
    return displayOpening_.wait_for(0s) != std::future_status::ready;
}

void DesktopHost::awaitDisplay() {
    displayOpening_.get();
    watchDisplay();
}

void DesktopHost::watchDisplay() {
    preferSoftwareSurfaces();
    watchForLostWindows();
}

void DesktopHost::closeDisplay() {
    // A display still opening is waited for; one that failed to open leaves nothing to close.
    if (displayOpening_.valid())
        displayOpening_.wait();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<hosts::HostWindow> DesktopHost::openWindow(hosts::WindowContents& contents,
                                                           const std::string& caption,
                                                           Size clientSize,
                                                           hosts::WindowStyle style) {
    return std::make_unique<DesktopWindow>(windows_, contents, caption, clientSize, style);
}

HostEvent DesktopHost::translated(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT) {
        HostEvent host = hostEventOf(event);
        host.closesWindow = isAltF4(event);
        return host;
    }
    const auto lost = destroyedWindowOf(event);
    if (!lost)
        return {};
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](DesktopWindow* w) { return w->nativeId() == *lost; });
    if (found == windows_.end())
        return {};
    (*found)->markLost();
    return {.kind = HostEvent::Kind::CloseRequest, .window = (*found)->id()};
}

void DesktopHost::waitForSdlEvent(SDL_Event& event) {
    if (SDL_WaitEvent(&event) == 0)
        throw std::runtime_error(std::string("Waiting for events failed: ") + SDL_GetError());
}

bool DesktopHost::isRepeat(const HostEvent& keyDown) {
    return keyDown.repeat || !firstPressOfHold(keyDown.hostKey);
}

FontSpec DesktopHost::messageFont() const {
    return ui::messageFont();
}

void DesktopHost::showStartupError(const std::exception& error) {
    const auto* own = dynamic_cast<const game::Exception*>(&error);
    const std::string className = own != nullptr ? own->className() : "Exception";
    const std::string module = platform_.programFileName();
    showStartupError(game::applicationErrorText(
        className, module, reinterpret_cast<std::uintptr_t>(&error), game::errorMessage(error)));
}

void DesktopHost::showStartupError(std::string_view text) {
    std::fprintf(stderr, "Application Error\n%.*s\n", static_cast<int>(text.size()), text.data());
    try {
        Application app("Application Error");
        EventLoop loop(*this, app);
        showErrorBox(loop, fonts(), text);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "(no error box: %s)\n", e.what());
    }
}

void DesktopHost::quietAudioDriver() {
    ui::quietAudioDriver();
}

std::unique_ptr<hosts::SessionEndWatch> DesktopHost::watchSessionEnd(
    std::function<void()> lastWords) {
    quitOnHangUp();
    return std::make_unique<BeforeLosingTheDisplay>(std::move(lastWords));
}

void DesktopHost::afterFirstFrame(hosts::HostWindow& main) {
    main.setIcon(assets::windowIcon());
}

game::ProgressStore& DesktopHost::progress() {
    if (!progress_)
        progress_.emplace(platform_.programFilePath().parent_path(),
                          progressfile::playerDataFolder());
    return *progress_;
}

base::TimeOfDay DesktopHost::timeOfDay() {
    return localTimeOfDay();
}

FontProvider& DesktopHost::fonts() {
    if (!fonts_)
        fonts_.emplace(systemFontProvider());
    return *fonts_;
}

}  // namespace pellora::ui
