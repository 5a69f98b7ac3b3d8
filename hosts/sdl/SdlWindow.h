#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/Host.h"
#include "hosts/sdl/SurfacePixels.h"

struct SDL_Window;

namespace pellora::ui {

// What a top-level SDL window does alike on every windowed host: its icon, place and size on
// the displays SDL knows, and the canvas shown through its surface. Each host frames, shows and
// focuses it its own way.
class SdlWindow : public hosts::HostWindow {
  public:
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    std::uint32_t id() const override { return id_; }
    SDL_Window* handle() const { return window_; }

    void setIcon(const Bitmap& icon) override;
    void setClientPosition(Point topLeft) override;
    Rect displayBounds() const override;
    std::optional<Rect> workArea() const override;
    void setClientSize(Size size) override;

    bool takeSurface() override;
    void present(const std::vector<Rect>& rects) override;
    void showAsItIs() override;

  protected:
    // A hidden window (createSdlWindow) showing `contents`.
    SdlWindow(hosts::WindowContents& contents, const std::string& caption, Size clientSize,
              hosts::WindowStyle style);
    ~SdlWindow() override;

    hosts::WindowContents& contents() const { return *contents_; }

  private:
    hosts::WindowContents* contents_;
    SDL_Window* window_;
    std::uint32_t id_;
    WindowSurface surface_;
};

}  // namespace pellora::ui
