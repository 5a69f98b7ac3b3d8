#pragma once

#include <optional>
#include <string>

#include "hosts/sdl/SdlWindow.h"

namespace pellora::ui {

// A top-level window on Windows through SDL's windows video driver. Windows tells a frame's size
// before the window shows, so the window is placed once, before it first shows.
class WindowsWindow final : public SdlWindow {
  public:
    WindowsWindow(hosts::WindowContents& contents, const std::string& caption, Size clientSize,
                  hosts::WindowStyle style)
        : SdlWindow(contents, caption, clientSize, style) {}

    void setFirstPosition(Point outerTopLeft) override { firstPosition_ = outerTopLeft; }
    void centreFrameOn(const Rect& area) override;
    void frameAsBox(HostWindow* owner, FontProvider& fonts, std::string_view caption,
                    std::string_view text) override;

    // Windows reports the exposure.
    bool show() override;
    void bringForward() override;
    void acceptFocus() override;
    void showFrame() override {}

    // The density of the monitor that shows the window.
    int screenDensity() const override;

  private:
    bool placed_ = false;
    std::optional<Point> firstPosition_;
};

}  // namespace pellora::ui
