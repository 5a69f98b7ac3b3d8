#include "hosts/desktop/ScreenDensity.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xresource.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace pellora::ui {

namespace {

constexpr int StandardDensity = 96;

// Densities no desktop is set to: a value outside means a typing error, not a screen.
bool plausible(double dpi) {
    return dpi >= 48 && dpi <= 480;
}

}  // namespace

int densityFromResources(const char* resources) {
    if (resources == nullptr || *resources == '\0')
        return StandardDensity;
    XrmInitialize();
    const std::unique_ptr<std::remove_pointer_t<XrmDatabase>, void (*)(XrmDatabase)> database(
        XrmGetStringDatabase(resources), XrmDestroyDatabase);
    char* type = nullptr;
    XrmValue value{};
    if (!database || !XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) ||
        value.addr == nullptr)
        return StandardDensity;
    char* end = nullptr;
    const double dpi = std::strtod(value.addr, &end);
    if (end == value.addr || !plausible(dpi))
        return StandardDensity;
    return static_cast<int>(std::lround(dpi));
}

int screenDensity(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return StandardDensity;
    // The resources as the display was opened: the desktop sets them before it starts programs.
    return densityFromResources(XResourceManagerString(info.info.x11.display));
}

}  // namespace pellora::ui
