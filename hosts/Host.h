#pragma once

// The seam between the game and the machine it runs on. Everything that differs between the
// desktop program and the web page is named here, and nothing else: the game, the toolkit and
// the one Window, EventLoop and set of message boxes (ui/host/) are compiled against this header
// alone, and each host is one folder under hosts/ that implements it. A new host is one more
// folder.
//
// Implemented by each host (hosts/desktop: SDL on X11; hosts/page: SDL on a page's canvas;
// hosts/windows: SDL on Windows); those marked * have a default that most hosts keep:
//
//   Host::openDisplay, closeDisplay  the display, opened at once or meanwhile
//   Host::awaitingDisplay, displayStillOpening, awaitDisplay *   a display opened meanwhile
//   Host::openWindow                 a window, made hidden: a HostWindow
//   Host::pollEvent, waitEvent       the next event, translated to the toolkit's WindowEvent
//                                    or one of the few HostEvent kinds only a host reports
//   Host::peekDuringLongWork         what a long decoding answers without taking it
//   Host::isRepeat *                 whether a key press is a held key's repeat
//   Host::capturePointer             presses that go on reaching the window held outside it
//   Host::desktopBounds, firstDisplayBounds   where windows and boxes are placed
//   Host::messageFont                the font of message boxes
//   Host::showStartupError           an error before the event loop runs
//   Host::quietAudioDriver *         the audio driver's complaints about a missing card
//   Host::watchSessionEnd            the last words when the session ends under the game
//   Host::afterFirstFrame            the host's own work once the first frame is shown
//   GameHost::platform               the program's file, the clock's seed, files that come later
//   GameHost::progress               the progress store
//   GameHost::timeOfDay              the clock's time of day
//   GameHost::fonts                  the font faces
//   HostWindow::show, bringForward, acceptFocus        mapping, raising and focusing
//   HostWindow::setIcon, setFirstPosition, setClientPosition, centreFrameOn, displayBounds,
//              workArea, setClientSize
//   HostWindow::takeSurface, present, showFrame, showAsItIs     the window's pixels
//   HostWindow::frameAsBox           a message box's frame and its tie to the window it blocks
//   HostWindow::screenDensity        the density of the screen that shows the window
//
// The file access (base/FileAccess.h) is the host's too.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileAccess.h"
#include "base/TimeOfDay.h"
#include "game/GamePlatform.h"
#include "game/ProgressStore.h"
#include "ui/gfx/Bitmap.h"
#include "ui/gfx/Geometry.h"
#include "ui/text/Font.h"
#include "ui/toolkit/Form.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::hosts {

// What a host's window knows of the toolkit window it shows (ui::Window).
class WindowContents {
  public:
    virtual ui::Form& form() const = 0;
    virtual bool shown() const = 0;
    // The whole window is to be shown again once it is painted.
    virtual void markExposed() = 0;

  protected:
    ~WindowContents() = default;
};

struct WindowStyle {
    bool resizable = true;  // sizing frame with minimise and maximise buttons
    bool dialog = false;    // a modal box: a dialog to the window manager, held keys do not repeat
};

// One event, as the host reports it for the event loop.
struct HostEvent {
    enum class Kind {
        None,          // something the host took care of itself
        Quit,          // the program is asked to end
        Posted,        // posted by another thread (the end of a sound cue): `posted` is its kind
        Form,          // `form` for the window's form: input and window changes
        Exposed,       // the window is to be shown whole once painted
        TakeFocus,     // the window system offers the window the focus
        CloseRequest,  // the close button, Alt+F4, or the window destroyed by another program
    };
    Kind kind = Kind::None;
    std::uint32_t window = 0;  // the window it is addressed to (HostWindow::id)
    ui::WindowEvent form{};
    std::uint32_t posted = 0;
    // For a key press: the host's own key and repeat mark, for Host::isRepeat.
    std::int32_t hostKey = 0;
    bool repeat = false;
    // A key press that closes the window, where the host has such a key (Alt+F4).
    bool closesWindow = false;
};

enum class DisplayOpening { Now, Meanwhile };

class HostWindow {
  public:
    virtual ~HostWindow() = default;

    // The host's name for the window, as its events address it.
    virtual std::uint32_t id() const = 0;

    virtual void setIcon(const ui::Bitmap& icon) = 0;
    // The outer top-left corner, frame included, at which the window first shows.
    virtual void setFirstPosition(ui::Point outerTopLeft) = 0;
    // The client area's top-left on the screen.
    virtual void setClientPosition(ui::Point topLeft) = 0;
    // The bounds of the display that shows (most of) the window.
    virtual ui::Rect displayBounds() const = 0;
    // That display's bounds less the desktop's panels and docks; nothing where the window is
    // all the host has to show (a page).
    virtual std::optional<ui::Rect> workArea() const = 0;
    // Resizes the client area.
    virtual void setClientSize(ui::Size size) = 0;
    // Has the window first show with its frame centred on `area`.
    virtual void centreFrameOn(const ui::Rect& area) = 0;
    // Frames the window as a message box over `owner` (null before there is a main window), with
    // its caption and text, for as long as the window exists.
    virtual void frameAsBox(HostWindow* owner, ui::FontProvider& fonts, std::string_view caption,
                            std::string_view text) = 0;

    // Maps the window, placing it the first time; true when it is to be shown whole at once,
    // false when the host reports its exposure as an event.
    virtual bool show() = 0;
    // Raises the window, restored if it was minimised, and asks for the focus.
    virtual void bringForward() = 0;
    // Takes the focus the window system offers (HostEvent::Kind::TakeFocus).
    virtual void acceptFocus() = 0;

    // Has the form's canvas paint straight into the window's pixels where it can; true when the
    // canvas moved to new pixels, which then have everything to paint.
    virtual bool takeSurface() = 0;
    // Shows the given parts of the form's canvas.
    virtual void present(const std::vector<ui::Rect>& rects) = 0;
    // Shows the frame the host draws around the window itself, where it draws one.
    virtual void showFrame() = 0;
    // Shows the window's pixels as they are, painted or not, without painting: for an exposure
    // that comes while a long drawing holds up the painting.
    virtual void showAsItIs() = 0;

    // The density in pixels per inch that the window's screen is laid out at.
    virtual int screenDensity() const = 0;
};

// What the game itself asks of its host, with a display or without one (the snapshot tool, the
// tests and benchmarks of the main window).
class GameHost {
  public:
    virtual game::GamePlatform& platform() = 0;
    virtual game::ProgressStore& progress() = 0;
    virtual base::TimeOfDay timeOfDay() = 0;
    virtual ui::FontProvider& fonts() = 0;
    // The files the game reads: the level backgrounds and the cues.
    virtual base::FileAccess& files() = 0;

  protected:
    ~GameHost() = default;
};

// Ends watching for the session's end.
class SessionEndWatch {
  public:
    virtual ~SessionEndWatch() = default;
};

class Host : public GameHost {
  public:
    virtual ~Host() = default;

    // Opens the display, at once or (Meanwhile) on a thread of its own; throws
    // std::runtime_error when there is none (opened Meanwhile: awaitDisplay throws it).
    virtual void openDisplay(DisplayOpening opening) = 0;
    // True from opening the display Meanwhile until awaitDisplay. A host whose display is there
    // as soon as it is opened (the page, Windows) keeps the answers given here.
    virtual bool awaitingDisplay() const { return false; }
    // True while the display's own thread still opens it.
    virtual bool displayStillOpening() const { return false; }
    virtual void awaitDisplay() {}
    // Waits for a display still opening, and closes it.
    virtual void closeDisplay() = 0;

    virtual std::unique_ptr<HostWindow> openWindow(WindowContents& contents,
                                                   const std::string& caption, ui::Size clientSize,
                                                   WindowStyle style) = 0;
    // The rectangle that holds every display.
    virtual ui::Rect desktopBounds() const = 0;
    // The first display's bounds, for a box before there is a main window.
    virtual ui::Rect firstDisplayBounds() const = 0;

    // The next event if one is there.
    virtual std::optional<HostEvent> pollEvent() = 0;
    // Waits for the next event; throws std::runtime_error when waiting fails.
    virtual HostEvent waitEvent() = 0;
    // The close requests, exposures and requests to quit waiting, looked at but left for the
    // loop.
    virtual std::vector<HostEvent> peekDuringLongWork() = 0;
    // Whether a key press (a Form event of events::KeyDown) repeats a held key: by default the
    // repeat mark the host gave the event.
    virtual bool isRepeat(const HostEvent& keyDown) { return keyDown.repeat; }
    virtual void capturePointer(bool captured) = 0;

    virtual ui::FontSpec messageFont() const = 0;
    // Tells an error that ended the game before its event loop ran, where the host can.
    virtual void showStartupError(const std::exception& error) = 0;

    // Keeps the audio driver's own complaints about a missing sound card off the terminal.
    // Safe to call at every try to open a device. Nothing to do where the driver says nothing.
    virtual void quietAudioDriver() {}
    // Has `lastWords` run, once, where the session ends the program in a way the event loop
    // never sees (the display gone, the page closed), for as long as the watch exists. They
    // must not throw. Call once the display is open.
    virtual std::unique_ptr<SessionEndWatch> watchSessionEnd(std::function<void()> lastWords) = 0;
    // What the host does once the game's first frame, in `main`, is shown.
    virtual void afterFirstFrame(HostWindow& main) = 0;
};

}  // namespace pellora::hosts
