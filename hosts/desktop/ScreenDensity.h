#pragma once

struct SDL_Window;

namespace pellora::ui {

// The density in pixels per inch that the player's desktop is set to: the Xft.dpi resource,
// which every toolkit reads (96 where it is unset or makes no sense). Never the monitor's
// physical density: the desktop's setting is what its other programs are drawn at.
int screenDensity(SDL_Window* window);

// The same from the text of the X resources (as the RESOURCE_MANAGER property holds it); null
// or empty where none are set.
int densityFromResources(const char* resources);

}  // namespace pellora::ui
