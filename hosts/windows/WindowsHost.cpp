/*
 * Joins SDL's video and events to Windows' own services for the game. The program's path, asked of
 * the platform object, leads to both the font folder and the progress file's folder. Text crosses
 * between UTF-8 and UTF-16 where it meets Windows. A pinned seed goes to the platform, while a
 * pinned time stays here and takes the place of the local clock.
 */
#include "hosts/windows/WindowsHost.h"

#include <SDL.h>
#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "assets/EmbeddedPixels.h"
#include "game/ErrorText.h"
#include "game/Errors.h"
#include "hosts/sdl/LocalClock.h"
#include "hosts/sdl/SdlEvents.h"
#include "hosts/windows/WideText.h"
#include "hosts/windows/WindowsWindow.h"

namespace pellora::ui {

// The font folder is worked out from platform_, so platform_ must stay declared before fonts_:
// members are built in the order of their declaration. An exception from programFilePath leaves
// the constructor.
WindowsHost::WindowsHost(std::optional<std::uint64_t> seed, std::optional<base::TimeOfDay> time)
    : time_(time),
      platform_(seed),
      fonts_(FontFolder{utf8Text((platform_.programFilePath().parent_path() / "fonts").native()),
                        FontFolder::Files::CutDown}) {}

void WindowsHost::openDisplay(hosts::DisplayOpening) {
    setSdlVideoHints();
    openSdlVideo();
    preferSoftwareSurfaces();
}

void WindowsHost::closeDisplay() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<hosts::HostWindow> WindowsHost::openWindow(hosts::WindowContents& contents,
                                                           const std::string& caption,
                                                           Size clientSize,
                                                           hosts::WindowStyle style) {
    return std::make_unique<WindowsWindow>(contents, caption, clientSize, style);
}

hosts::HostEvent WindowsHost::translated(const SDL_Event& event) {
    return hostEventOf(event);
}

void WindowsHost::waitForSdlEvent(SDL_Event& event) {
    if (SDL_WaitEvent(&event) == 0)
        throw std::runtime_error(std::string("Waiting for events failed: ") + SDL_GetError());
}

FontSpec WindowsHost::messageFont() const {
    return {"sans-serif", 12, false};
}

void WindowsHost::showStartupError(const std::exception& error) {
    // An error that is not one of the game's own has no class name to give and is shown as
    // "Exception".
    const auto* own = dynamic_cast<const game::Exception*>(&error);
    const std::string className = own != nullptr ? own->className() : "Exception";
    std::string module = "pellora.exe";
    // Asking for the path can itself throw; the name set above then stands, and the first error
    // still reaches its box.
    try {
        module = utf8Text(platform_.programFilePath().filename().native());
    } catch (const std::exception&) {
    }
    const std::string text = game::applicationErrorText(
        className, module, reinterpret_cast<std::uintptr_t>(&error), game::errorMessage(error));
    MessageBoxW(nullptr, wideText(text).c_str(), L"Application Error", MB_OK | MB_ICONERROR);
}

std::unique_ptr<hosts::SessionEndWatch> WindowsHost::watchSessionEnd(std::function<void()>) {
    return std::make_unique<hosts::SessionEndWatch>();
}

void WindowsHost::afterFirstFrame(hosts::HostWindow& main) {
    main.setIcon(assets::windowIcon());
}

game::ProgressStore& WindowsHost::progress() {
    // Made at the first call and kept, so later calls return the same store and the place it has
    // settled on. If the path cannot be told, nothing is stored and the next call tries again.
    if (!progress_)
        progress_.emplace(platform_.programFilePath().parent_path(), windowsDataFolder());
    return *progress_;
}

base::TimeOfDay WindowsHost::timeOfDay() {
    return time_ ? *time_ : localTimeOfDay();
}

}  // namespace pellora::ui
