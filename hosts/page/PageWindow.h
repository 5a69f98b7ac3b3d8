#pragma once

#include <optional>
#include <string>

#include "hosts/Host.h"
#include "hosts/sdl/SurfacePixels.h"

struct SDL_Window;
struct SDL_Surface;

namespace pellora::ui {

class PageHost;

// One window on the page's canvas. The page has one canvas: the first window made, the game's,
// owns it, and every later one, a message box, is drawn over it, the newest on top, in a frame
// of the page's own, as a window manager would frame it.
class PageWindow final : public hosts::HostWindow {
  public:
    PageWindow(PageHost& host, hosts::WindowContents& contents, const std::string& caption,
               Size clientSize, hosts::WindowStyle style);
    ~PageWindow() override;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    std::uint32_t id() const override { return id_; }
    hosts::WindowContents& contents() const { return *contents_; }
    SDL_Window* handle() const { return window_; }
    // Where the client area stands on the canvas, once placed.
    Point clientAt() const { return clientAt_; }
    Rect clientRect() const;

    // The page's icon is its own: index.html names it.
    void setIcon(const Bitmap&) override {}
    void setFirstPosition(Point outerTopLeft) override { firstPosition_ = outerTopLeft; }
    void setClientPosition(Point topLeft) override;
    // The page is the screen: a box is centred on the canvas.
    Rect displayBounds() const override;
    // The page is the game's window: its size is the page's, never chosen by the game.
    std::optional<Rect> workArea() const override { return std::nullopt; }
    void setClientSize(Size) override {}
    void centreFrameOn(const Rect& area) override { pendingFrameCentre_ = area; }
    // Frames the box with its caption, as no window manager does it here, and tells the page its
    // text.
    void frameAsBox(HostWindow* owner, FontProvider& fonts, std::string_view caption,
                    std::string_view text) override;

    bool show() override;
    // Nothing stands in front of the page's windows but the boxes over them.
    void bringForward() override {}
    void acceptFocus() override {}

    bool takeSurface() override;
    void present(const std::vector<Rect>& rects) override;
    void showFrame() override;
    void showAsItIs() override;

    // The density that makes the game's window fill the page (PageCanvasSize.h), as the page
    // was when first asked: the game is laid out at it once, and the page only shows it larger
    // or smaller after.
    int screenDensity() const override;

    // Draws what the window shows in `area`, frame and client area, once it shows.
    void drawInto(SDL_Surface& surface, const Rect& area) const;

  private:
    bool isGameWindow() const;
    // The canvas's surface; a new one (the first show, a resize) shows nothing yet of any window.
    SDL_Surface* surface();
    Rect frameRect() const;

    PageHost* host_;
    hosts::WindowContents* contents_;
    SDL_Window* window_ = nullptr;
    std::uint32_t id_ = 0;
    Size laidOut_;  // the size asked for at 96 dpi, which the page's density fits to it
    mutable std::optional<int> density_;
    Bitmap frame_;         // empty for the game's window
    Point clientInFrame_;  // where the client area stands in the frame
    Point frameAt_;        // on the canvas, once placed
    Point clientAt_;       // on the canvas, once placed
    bool placed_ = false;
    bool announced_ = false;
    WindowSurface surface_;
    SDL_Surface* shown_ = nullptr;  // the canvas's surface as last painted
    std::optional<Point> firstPosition_;
    std::optional<Rect> pendingFrameCentre_;
};

}  // namespace pellora::ui
