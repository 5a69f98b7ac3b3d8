#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/Host.h"
#include "hosts/desktop/LostWindows.h"
#include "hosts/sdl/SdlWindow.h"

struct SDL_Window;

namespace pellora::ui {

// A top-level SDL window on X11, framed and placed by the window manager where one runs.
class DesktopWindow final : public SdlWindow {
  public:
    // Stands in `all` while it exists.
    DesktopWindow(std::vector<DesktopWindow*>& all, hosts::WindowContents& contents,
                  const std::string& caption, Size clientSize, hosts::WindowStyle style);
    ~DesktopWindow() override;

    NativeWindowId nativeId() const { return nativeId_; }
    // The window is gone (another program destroyed it): destroying it waits for nothing.
    void markLost() { lost_ = true; }

    void setFirstPosition(Point outerTopLeft) override { firstPosition_ = outerTopLeft; }
    // The frame's size told before the window is mapped is only the window manager's guess (one
    // may answer with none at all), so the frame is centred again with the size it has once the
    // window is mapped.
    void centreFrameOn(const Rect& area) override;
    // A box is made modal for the window it blocks; the window manager frames it. X11 has it so
    // before the box is mapped, for the window manager to see as it maps it; a Wayland compositor
    // hears of the parent only once the box is shown, when SDL has made its toplevel.
    void frameAsBox(HostWindow* owner, FontProvider& fonts, std::string_view caption,
                    std::string_view text) override;

    // Where a window manager runs, it decides whether the new window takes the focus, told when
    // the player last did something in the game; where none runs, the window takes it.
    bool show() override;
    // Through the window manager where one runs, directly where none does.
    void bringForward() override;
    void acceptFocus() override;

    void showFrame() override {}

    int screenDensity() const override;

  private:
    // Puts the frame, just mapped, where it was asked to go: centred with its true size, or at
    // the first position.
    void placeMappedFrame();

    std::vector<DesktopWindow*>* all_;
    NativeWindowId nativeId_ = 0;
    bool placed_ = false;
    bool lost_ = false;
    std::optional<Point> firstPosition_;
    // The window this box blocks while the driver has still to be told so.
    DesktopWindow* modalOwnerUntold_ = nullptr;
    // Where the frame is to be centred, once the window manager tells its true size.
    std::optional<Rect> pendingFrameCentre_;
};

}  // namespace pellora::ui
