/*
 * Drives the desktop event loop and its windows with SDL events and checks what handlers, canvas
 * and notices make of them. The tests that call run queue their events first, or from a handler
 * that the run itself reaches, since the call returns only once the loop ends. The fixture's form,
 * panel and two buttons are shared by the tests, while each test makes its own loop and window.
 * Handlers leave their traces in counters and strings, which are compared after the loop has
 * ended.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/SystemFonts.h"
#include "ui/host/EventLoop.h"
#include "ui/host/MessageBoxes.h"
#include "ui/host/Window.h"
#include "ui/pictures/DecodeBreaks.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/Panel.h"
#include "ui/toolkit/controls/SpeedButton.h"

namespace pellora::ui {
namespace {

// Each coordinate is half of what the outer size leaves free: (1024 - 810) / 2 = 107 and (768 -
// 562) / 2 = 103. On 800 by 600 the width leaves -10, so x becomes 0 while y is still 19.
TEST(DesktopPlacementTest, CentresTheOuterSizeOnTheDesktopAndRaisesNegativesToZero) {
    struct Case {
        Rect desktop;
        Point expected;
    };
    for (const Case c : {Case{{0, 0, 1024, 768}, {107, 103}}, Case{{0, 0, 800, 600}, {0, 19}},
                         Case{{0, 0, 2560, 1024}, {875, 231}},
                         // the desktop's own origin is not added
                         Case{{-1280, 0, 2560, 1024}, {875, 231}}}) {
        EXPECT_EQ(desktopCentredPosition(c.desktop, {810, 562}), c.expected);
    }
}

// Runs the real event loop on SDL's dummy video driver, fed with events pushed beforehand.
class EventLoopTest : public ::testing::Test {
  protected:
    EventLoopTest() {
        // SDL reads this variable when its video starts, so it is set before a test body makes its
        // loop and window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        place(panel, {0, 0, 200, 100});
        // The buttons cover x 10 to 49 and 60 to 99 on the panel, so clicks at (20, 20) and (70,
        // 20) hit one each, and (150, 50) is bare panel.
        place(button, {10, 10, 40, 40});
        place(failing, {60, 10, 40, 40});
        button.onClick = [this] { ++clicks; };
        failing.onClick = [] { throw std::runtime_error("File access denied."); };
        form.onActivate = [this] { ++activations; };
        // Messages are appended, so an error reported twice shows up as doubled text and an empty
        // string means none came.
        app.setErrorReporter([this](const std::exception& e) { reported += e.what(); });
    }

    // The panel goes on the form and every other control on the panel, so control positions count
    // from the panel's corner, which is the form's too.
    void place(Control& c, Rect r) {
        c.setBounds(r);
        c.setParent(&c == &panel ? static_cast<Control&>(form) : panel);
    }

    // SDL_PushEvent copies the event and returns 1 when it is queued, 0 when a filter drops it.
    // The assertion leaves only this function, and the calling test runs on.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void pushButton(Uint32 type, unsigned window, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void pushClick(unsigned window, int x, int y) {
        pushButton(SDL_MOUSEBUTTONDOWN, window, x, y);
        pushButton(SDL_MOUSEBUTTONUP, window, x, y);
    }
    static void pushKey(unsigned window, SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        push(e);
    }
    static void pushWindowEvent(unsigned window, Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window;
        e.window.event = what;
        push(e);
    }
    static void pushQuit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        push(e);
    }

    // Members are destroyed from the last to the first, so the controls go before the form, and
    // the form before the application it was made with.
    DesktopHost host;
    Application app{"Pellora"};
    Form form{"Form1", app};
    Panel panel{"panel"};
    SpeedButton button{"button"};
    SpeedButton failing{"failing"};
    int clicks = 0;
    int activations = 0;
    std::string reported;
};

TEST_F(EventLoopTest, ClicksReachHandlersAndErrorsAreReportedWhileTheLoopGoesOn) {
    EventLoop loop(host, app);
    Window window(loop, form, " Pellora", {200, 100});
    // The middle click's handler throws. The third click must still be counted, which makes two
    // clicks and one message.
    pushClick(window.id(), 20, 20);
    pushClick(window.id(), 70, 20);
    pushClick(window.id(), 20, 20);
    pushQuit();
    loop.run(window);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(reported, "File access denied.");
    // The handler that threw must not leave its button holding the mouse.
    EXPECT_EQ(form.mouse().captureHolder(), nullptr);
}

// The canvas paints straight into the window surface, also into the new one that a resize
// brings, which shows the whole window again once painted.
TEST_F(EventLoopTest, WindowSurfaceShowsTheCanvasAlsoAfterAResize) {
    EventLoop loop(host, app);
    Window window(loop, form, " Pellora", {200, 100});
    window.show();
    loop.paintAll();
    // Asked for anew on every call, because a resize makes SDL's earlier surface pointer invalid.
    const auto surface = [&] { return SDL_GetWindowSurface(SDL_GetWindowFromID(window.id())); };
    ASSERT_NE(surface(), nullptr);
    ASSERT_EQ(surface()->format->BytesPerPixel, 4);
    const auto pixel = [&](int x, int y) {
        Uint8 r, g, b;
        // The pitch is in bytes and may exceed the width times four, so the row is found on a byte
        // pointer before it is read as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(surface()->pixels) + y * surface()->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface()->format, &r, &g, &b);
        return rgb(r, g, b);
    };
    EXPECT_EQ(pixel(0, 0), colors::BtnHighlight);
    EXPECT_EQ(pixel(199, 99), colors::BtnShadow);
    EXPECT_EQ(pixel(150, 50), colors::BtnFace);
    // Equal addresses show that the canvas has no buffer of its own that would need copying to the
    // window.
    EXPECT_EQ(static_cast<const void*>(form.canvas().pixels().data()), surface()->pixels);

    // With this alignment the panel follows the form's size, so its shadowed corner moves from
    // (199, 99) to (299, 149).
    panel.setAlign(Align::Client);
    SDL_SetWindowSize(SDL_GetWindowFromID(window.id()), 300, 150);
    // Events are taken by hand instead of through run, so that the test can repaint one button
    // between the resize and the full paint.
    while (const auto event = host.pollEvent())
        window.handle(*event, true);
    button.repaintNow();  // an immediate repaint before the new surface is painted whole
    loop.paintAll();
    EXPECT_EQ(form.clientSize(), (Size{300, 150}));
    EXPECT_EQ(surface()->w, 300);
    EXPECT_EQ(pixel(0, 0), colors::BtnHighlight);
    EXPECT_EQ(pixel(299, 149), colors::BtnShadow);
    EXPECT_EQ(pixel(250, 120), colors::BtnFace);
    EXPECT_EQ(static_cast<const void*>(form.canvas().pixels().data()), surface()->pixels);
}

TEST_F(EventLoopTest, NoticeClosedByEscapeHandsTheFocusBackWithoutASecondActivation) {
    EventLoop loop(host, app);
    FontFaceProvider fonts = systemFontProvider();
    Window window(loop, form, " Pellora", {200, 100});
    bool returned = false;
    button.onClick = [&] {
        showNotice(loop, fonts, "SORRY, YOU LOST");
        returned = true;
    };
    // The order matters: the click opens the box from within the main loop, the box then takes the
    // Escape, and the quit is left for after it.
    pushClick(window.id(), 20, 20);
    pushKey(window.id() + 1, SDLK_ESCAPE);  // the box is the next window made
    pushQuit();
    loop.run(window);
    EXPECT_TRUE(returned);
    // The one activation is from the start; getting the focus back after the box adds none.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(app.focusedWindow(), &form);
    EXPECT_EQ(reported, "");
}

TEST_F(EventLoopTest, ClosingTheMainWindowDuringANoticeLetsTheHandlerFinishThenEnds) {
    EventLoop loop(host, app);
    FontFaceProvider fonts = systemFontProvider();
    Window window(loop, form, " Pellora", {200, 100});
    std::string steps;
    button.onClick = [&] {
        showNotice(loop, fonts, "CONGRATULATIONS!!!");
        steps += "saved;";
        showNotice(loop, fonts, "not shown: the program is ending");
        steps += "dealt;";
    };
    pushClick(window.id(), 20, 20);
    pushClick(window.id(), 20, 20);  // input for the main window while the box is open: ignored
    // No quit is queued: this close must end the open notice, make the second one return at once
    // and then end the main loop.
    pushWindowEvent(window.id(), SDL_WINDOWEVENT_CLOSE);
    loop.run(window);
    EXPECT_EQ(steps, "saved;dealt;");
    EXPECT_TRUE(loop.terminating());
}

// A picture that stands for a long decoding: drawn, it takes a break as a decoder does, after
// what happens `meanwhile`.
class LongDrawing final : public Graphic {
  public:
    // Keeps a reference, so each decode sees the breaks as they are at that moment; the loop that
    // owns them must outlive the drawing's use.
    explicit LongDrawing(const DecodeBreaks& breaks) : breaks_(breaks) {}
    void draw(Painter&, Point) const override { decode(); }
    void decode() const override {
        // Must be set before the first drawing, since calling an empty std::function throws.
        meanwhile();
        const DecodeBreaks& breaks = breaks_;
        if (!breaks.answerWindowSystem)
            answers.push_back("no breaks");
        else
            answers.push_back(breaks.answerWindowSystem() ? "go on" : "stop");
    }
    std::optional<Size> sizeAtHand() const override { return std::nullopt; }
    std::function<void()> meanwhile;
    mutable std::vector<std::string> answers;

  private:
    const DecodeBreaks& breaks_;
};

TEST_F(EventLoopTest, ALongDrawingAnswersTheWindowSystemAndStopsWhenTheProgramIsToEnd) {
    for (const bool byWindowManager : {false, true}) {
        SCOPED_TRACE(byWindowManager ? "the main window closed" : "the program asked to end");
        EventLoop loop(host, app);
        Window window(loop, form, " Pellora", {200, 100});
        Image picture{"picture"};
        place(picture, {0, 0, 200, 100});
        const auto drawing = std::make_shared<LongDrawing>(loop.decodeBreaks());
        // Called from inside the drawing, so these events are waiting when the picture takes its
        // break.
        drawing->meanwhile = [&] {
            pushWindowEvent(window.id(), SDL_WINDOWEVENT_EXPOSED);
            if (byWindowManager)
                pushWindowEvent(window.id(), SDL_WINDOWEVENT_CLOSE);
            else
                pushQuit();
        };
        picture.setPicture(drawing);
        loop.run(window);
        // Exactly one entry: the picture was drawn once, told to stop, and not started again.
        EXPECT_EQ(drawing->answers, std::vector<std::string>{"stop"});
        EXPECT_TRUE(loop.terminating());
    }
}

TEST_F(EventLoopTest, WorkWhileTheDisplayOpensStopsItsDecodingOnceTheDisplayIsOpen) {
    {
        EventLoop loop(host, app);
        bool ran = false;
        // A loop made without DisplayOpening::Meanwhile has its display open already, so the work
        // is skipped.
        loop.whileDisplayOpens([&] { ran = true; });
        EXPECT_FALSE(ran) << "work ahead ran with the display open already";
    }
    EventLoop loop(host, app, DisplayOpening::Meanwhile);
    std::string answer;
    loop.whileDisplayOpens([&] {
        const DecodeBreaks& breaks = loop.decodeBreaks();
        // A failure here leaves only the lambda; the answer then stays empty and the check after
        // it fails as well.
        ASSERT_TRUE(breaks.answerWindowSystem);
        // A decoding that goes on and on: it is told to stop once the display is open.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (breaks.answerWindowSystem() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Asks once more, so a loop that ran out its 30 seconds gives "go on" and fails the test
        // instead of hanging it.
        answer = breaks.answerWindowSystem() ? "go on" : "stop";
    });
    EXPECT_EQ(answer, "stop");
    EXPECT_FALSE(loop.decodeBreaks().answerWindowSystem) << "the breaks outlived the work";
    loop.awaitDisplay();
}

TEST_F(EventLoopTest, IdleWorkRunsOnceTheFirstFrameIsShown) {
    EventLoop loop(host, app);
    Window window(loop, form, " Pellora", {200, 100});
    int runs = 0;
    Color shown = colors::Black;
    // The click and the quit are queued by the idle work itself, and nothing else in the test ends
    // the loop.
    loop.runWhenIdle([&] {
        ++runs;
        const SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(window.id()));
        ASSERT_NE(surface, nullptr);
        const auto* row = static_cast<const Uint8*>(surface->pixels) + 50 * surface->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[150], surface->format, &r, &g, &b);
        shown = rgb(r, g, b);
        pushClick(window.id(), 20, 20);
        pushQuit();
    });
    loop.run(window);
    // The loop goes on to handle the click after the idle work, yet must not run that work again.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, colors::BtnFace) << "the first frame was not shown before the idle work";
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventLoopTest, PostedEventsRunTheirHandlerAlsoWhileANoticeIsOpen) {
    EventLoop loop(host, app);
    FontFaceProvider fonts = systemFontProvider();
    Window window(loop, form, " Pellora", {200, 100});
    const Uint32 posted = SDL_RegisterEvents(1);
    int handled = 0;
    loop.onEvent(posted, [&] { ++handled; });
    int handledWhenTheNoticeClosed = 0;
    button.onClick = [&] {
        showNotice(loop, fonts, "CONGRATULATIONS!!!");
        // Read as soon as the box closes: had the second event waited for the main loop, this
        // would be 1.
        handledWhenTheNoticeClosed = handled;
    };
    SDL_Event event{};
    event.type = posted;
    // The first event comes before the click and is handled by the main loop; the second lies
    // between the click and the Escape, so the notice has to pass it on.
    push(event);
    pushClick(window.id(), 20, 20);
    push(event);
    pushKey(window.id() + 1, SDLK_ESCAPE);
    pushQuit();
    loop.run(window);
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(handledWhenTheNoticeClosed, 2);
}

}  // namespace
}  // namespace pellora::ui
