// The widgets driven through a real form: its pointer capture, focus and immediate repaint.
#include <gtest/gtest.h>

#include <vector>

#include "tests/widgets/WidgetTestSupport.h"
#include "ui/toolkit/Application.h"
#include "ui/toolkit/Form.h"
#include "ui/widgets/TColorButton.h"
#include "ui/widgets/TVrNum.h"

namespace pellora::ui {
namespace {

using events::FocusIn;
using events::KeyDown;
using events::KeyUp;
using events::MouseDown;
using events::MouseMove;
using events::MouseUp;

// Keeps one flat list of rectangles rather than one entry per call, so a test clears `presented`
// first and then counts what a single action put on screen.
class CountingPresenter : public Presenter {
  public:
    void present(const std::vector<Rect>& rects) override {
        presented.insert(presented.end(), rects.begin(), rects.end());
    }
    std::vector<Rect> presented;
};

// A small window with a button and a two-digit display, painted once before a test touches it.
// `onClick` captures `this`, so a panel must stay where it was built.
struct LevelPanel {
    LevelPanel() {
        button.setParent(form);
        button.setBounds({8, 8, 77, 41});
        button.setCaption("START");
        button.setColor(rgb(182, 190, 231));
        button.setBevelSize(4);
        button.onClick = [this] {
            ++clicks;
            // The look has to be taken inside the handler, because by the time `run` returns the
            // button is expected to be up again.
            lookDuringClick = button.look();
        };
        level.setParent(form);
        level.setBounds({8, 78, 77, 26});
        level.setDigits(2);
        level.setValue(1);
        // The presenter goes in before the first paint, so `presented` already holds the
        // rectangles of that paint when a test begins.
        form.canvas().setPresenter(&presenter);
        form.resize({100, 160});
        form.canvas().paintPending();
    }

    void run(const std::vector<WindowEvent>& events) {
        for (const WindowEvent& e : events)
            form.dispatch(e);
    }

    // Declaration order matters: `app` is handed to the form's constructor and `fonts` to the
    // button's, so each must be built first.
    Application app{"pellora"};
    Form form{"Form1", app};
    test_support::BlockFontProvider fonts;
    TColorButton button{"B_start", fonts};
    TVrNum level{"vLevel"};
    CountingPresenter presenter;
    int clicks = 0;
    ButtonLook lookDuringClick = ButtonLook::Up;
};

TEST(ColorButtonInForm, PointerRules) {
    struct Case {
        const char* what;
        std::vector<WindowEvent> events;
        int clicks;
    };
    // Form coordinates. The button spans x 8 to 84 and y 8 to 48, so (40, 30) hits it; (90, 150)
    // misses both controls but is still inside the 100 by 160 form.
    const Point in{40, 30};
    const Point out{90, 150};
    const Case cases[] = {
        {"click", {MouseDown{in}, MouseUp{in}}, 1},
        {"moved off and released outside", {MouseDown{in}, MouseMove{out}, MouseUp{out}}, 0},
        {"moved off and back", {MouseDown{in}, MouseMove{out}, MouseMove{in}, MouseUp{in}}, 1},
        {"double click",
         {MouseDown{in}, MouseUp{in}, MouseDown{in, MouseButton::Left, true}, MouseUp{in}},
         1},
        {"right button", {MouseDown{in, MouseButton::Right}, MouseUp{in, MouseButton::Right}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelPanel panel;
        panel.run(c.events);
        EXPECT_EQ(panel.clicks, c.clicks);
        EXPECT_EQ(panel.button.look(), ButtonLook::Up);
        if (c.clicks > 0) {
            EXPECT_EQ(panel.lookDuringClick, ButtonLook::Pressed);
        }
    }
}

TEST(ColorButtonInForm, KeysReachTheFocusedButton) {
    LevelPanel panel;
    panel.run({FocusIn{}});
    ASSERT_EQ(panel.form.focus().focused(), &panel.button);
    panel.run({KeyDown{{Key::Space}}});
    EXPECT_EQ(panel.button.look(), ButtonLook::Pressed);
    // Two clicks are expected in all: one from Space, one from Enter and none from the letter s.
    panel.run({KeyUp{{Key::Space}}, KeyDown{{Key::Enter}}, KeyUp{{Key::Enter}},
               KeyDown{{Key::Character, false, 's'}}, KeyUp{{Key::Character, false, 's'}}});
    EXPECT_EQ(panel.clicks, 2);

    // The focus frame shows on the window's canvas, from (5, 5) of the button.
    panel.form.canvas().paintPending();
    // The frame is the inverse of the face: 182, 190, 231 become 73, 65, 24. The mask clears the
    // top byte that `~` sets.
    EXPECT_EQ(panel.form.canvas().pixels().at(8 + 5, 8 + 5), ~rgb(182, 190, 231) & 0xFFFFFFu);
}

TEST(ColorButtonInForm, AClickDoesNotTakeTheFocus) {
    LevelPanel panel;
    panel.run({MouseDown{{40, 30}}, MouseUp{{40, 30}}});
    EXPECT_FALSE(panel.button.focused());
}

TEST(VrNumInForm, AValueIsPresentedBeforeTheWriteReturns) {
    LevelPanel panel;
    panel.presenter.presented.clear();
    panel.level.setValue(10);
    ASSERT_EQ(panel.presenter.presented.size(), 1u);
    EXPECT_EQ(panel.presenter.presented[0], (Rect{8, 78, 77, 26}));
    EXPECT_FALSE(panel.form.canvas().hasPendingPaint());
    // Segment a of the 0 in the second place, at x 39 of the display.
    EXPECT_EQ(panel.form.canvas().pixels().at(8 + 39 + 2, 78 + 1), colors::Lime);

    // Writing the value already shown must present nothing.
    panel.presenter.presented.clear();
    panel.level.setValue(10);
    EXPECT_TRUE(panel.presenter.presented.empty());
}

}  // namespace
}  // namespace pellora::ui
