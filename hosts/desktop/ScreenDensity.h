#pragma once

struct SDL_Window;

namespace pellora::ui {

// The density in pixels per inch that the player's desktop is set to: the Xft.dpi resource,
// which every toolkit reads (96 where it is unset or makes no sense). Never the monitor's
// physical density: the desktop's setting is what its other programs are drawn at. On Wayland
// it is the standard density whatever the output's scale: SDL draws a window's surface at scale 1
// (with SDL_WINDOW_ALLOW_HIGHDPI the surface stays in points, so no sharper either), and the
// compositor enlarges the whole window by the output's scale; a game drawn larger for that scale
// would be enlarged twice over.
int screenDensity(SDL_Window* window);

// The same from the text of the X resources (as the RESOURCE_MANAGER property holds it); null
// or empty where none are set.
int densityFromResources(const char* resources);

}  // namespace pellora::ui
