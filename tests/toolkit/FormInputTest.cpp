/*
 * Sends window events to a form and checks which control reacts and how: hit testing, clicks,
 * shortcut keys, hover, focus and activation. Two layouts carry the tests, one of buttons for the
 * pointer and one of panels with two focusable controls for the keyboard. Input goes through the
 * form, so the capture, hover and focus it keeps are tested together with the controls. Order
 * matters: a release counts only after its press, and the window is given the focus before any key
 * is sent. Changes such as disabling or hiding are made directly on the controls, between events
 * or inside handlers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/TableFonts.h"
#include "tests/toolkit/TestControls.h"
#include "ui/toolkit/controls/CheckBox.h"
#include "ui/toolkit/controls/Panel.h"
#include "ui/toolkit/controls/SpeedButton.h"

namespace pellora::ui {
namespace {

using fixtures::click;
using fixtures::place;
using fixtures::press;
using fixtures::Swatch;

using events::MouseDown;
using events::MouseMove;
using events::MouseUp;

// In form coordinates the flat button covers 10 to 29 both ways and the other one 50 to 89 across
// and 10 to 49 down. The tests use 15,15 and 60,20 to hit them, and 150,20 or 150,80 for the bare
// panel.
struct Buttons {
    // Members are destroyed in reverse order, so the controls go before the panel and form they
    // were placed on, and the application goes last.
    Application app{"t"};
    Form form{"f", app};
    Panel panel{"panel"};
    SpeedButton flat{"flat"};
    SpeedButton other{"other"};
    Swatch label{"label", colors::Red};
    int flatClicks = 0;
    int otherClicks = 0;

    Buttons() {
        place(panel, form, {0, 0, 200, 100});
        place(flat, panel, {10, 10, 20, 20});
        place(other, panel, {50, 10, 40, 40});
        place(label, panel, {100, 10, 20, 20});
        flat.setFlat(true);
        flat.onClick = [this] { ++flatClicks; };
        other.onClick = [this] { ++otherClicks; };
        form.resize({200, 100});
    }
};

TEST(HitTestTest, FindsTheTopmostEnabledVisibleControl) {
    Buttons b;
    Swatch cover{"cover", colors::Blue, true};
    place(cover, b.panel, {0, 0, 15, 15});  // own window: above the button it overlaps
    EXPECT_EQ(b.form.controlAt({12, 12}), &cover);
    // Outside the cover, which ends at 14, but still on the button.
    EXPECT_EQ(b.form.controlAt({20, 20}), &b.flat);
    EXPECT_EQ(b.form.controlAt({150, 80}), &b.panel);
    EXPECT_EQ(b.form.controlAt({250, 80}), nullptr);
    b.flat.setEnabled(false);
    // A disabled button lets the point through to the panel behind it, and so does the hidden
    // label below.
    EXPECT_EQ(b.form.controlAt({20, 20}), &b.panel);
    b.label.setVisible(false);
    EXPECT_EQ(b.form.controlAt({110, 20}), &b.panel);
}

TEST(SpeedButtonInputTest, ClicksFollowPressAndReleaseRules) {
    struct Case {
        const char* what;
        std::vector<WindowEvent> events;
        int clicks;
    };
    // A click needs a left press and a release both on the button; where the pointer went in
    // between does not count. The second press of a double click is a press like any other, so it
    // brings a second click.
    const Case cases[] = {
        {"press and release inside", {MouseDown{{60, 20}}, MouseUp{{61, 21}}}, 1},
        {"release outside", {MouseDown{{60, 20}}, MouseMove{{150, 20}}, MouseUp{{150, 20}}}, 0},
        {"out and back in", {MouseDown{{60, 20}}, MouseMove{{5, 5}}, MouseUp{{60, 20}}}, 1},
        {"double click",
         {MouseDown{{60, 20}}, MouseUp{{60, 20}}, MouseDown{{60, 20}, MouseButton::Left, true},
          MouseUp{{60, 20}}},
         2},
        {"right button",
         {MouseDown{{60, 20}, MouseButton::Right}, MouseUp{{60, 20}, MouseButton::Right}},
         0},
        {"middle button",
         {MouseDown{{60, 20}, MouseButton::Middle}, MouseUp{{60, 20}, MouseButton::Middle}},
         0},
        {"pressed elsewhere, released on it", {MouseDown{{150, 20}}, MouseUp{{60, 20}}}, 0},
    };
    for (const Case& c : cases) {
        // New controls for each case, so no count, capture or pressed look carries over from the
        // one before.
        Buttons b;
        for (const WindowEvent& e : c.events)
            b.form.dispatch(e);
        EXPECT_EQ(b.otherClicks, c.clicks) << c.what;
        // However the gesture ended, the button must be up and the mouse free, or the next press
        // would go to the wrong control.
        EXPECT_FALSE(b.other.pressed()) << c.what;
        EXPECT_EQ(b.form.mouse().captureHolder(), nullptr) << c.what;
    }
}

TEST(SpeedButtonInputTest, PressedLookFollowsThePointerWhileHeld) {
    Buttons b;
    b.form.dispatch(MouseDown{{60, 20}});
    EXPECT_TRUE(b.other.pressed());
    EXPECT_EQ(b.form.mouse().captureHolder(), &b.other);
    // The button looks up while the pointer is away, yet it keeps its hold on the mouse: moving
    // back without a new press pushes it in again.
    b.form.dispatch(MouseMove{{150, 20}});
    EXPECT_FALSE(b.other.pressed());
    b.form.dispatch(MouseMove{{70, 30}});
    EXPECT_TRUE(b.other.pressed());
}

TEST(SpeedButtonInputTest, LookIsUpWhileTheClickHandlerRuns) {
    Buttons b;
    // Starts as true, so the test also fails if the handler never runs.
    bool pressedDuringClick = true;
    b.other.onClick = [&] { pressedDuringClick = b.other.pressed(); };
    click(b.form, {60, 20});
    EXPECT_FALSE(pressedDuringClick);
}

TEST(SpeedButtonInputTest, DisabledButtonGivesNoClick) {
    Buttons b;
    b.other.setEnabled(false);
    click(b.form, {60, 20});
    EXPECT_EQ(b.otherClicks, 0);
}

TEST(SpeedButtonInputTest, DisablingInsideItsOwnClickLeavesItUsable) {
    Buttons b;
    b.other.onClick = [&] {
        ++b.otherClicks;
        // The button is switched off and on while its own release is still being handled. The
        // second click below proves that this leaves no half-finished press behind.
        b.other.setEnabled(false);
        b.other.setEnabled(true);
    };
    click(b.form, {60, 20});
    click(b.form, {60, 20});
    EXPECT_EQ(b.otherClicks, 2);
}

TEST(SpeedButtonInputTest, ErrorInAClickLeavesNoCaptureBehind) {
    Buttons b;
    b.other.onClick = [] { throw std::runtime_error("boom"); };
    b.form.dispatch(MouseDown{{60, 20}});
    // The error passes through the form to the caller, but the capture and the pressed look must
    // be gone by then; otherwise the button would hold the mouse for good.
    EXPECT_THROW(b.form.dispatch(MouseUp{{60, 20}}), std::runtime_error);
    EXPECT_EQ(b.form.mouse().captureHolder(), nullptr);
    EXPECT_FALSE(b.other.pressed());
}

TEST(ShortcutKeyTest, AKeyPressesItsButtonWhereverTheFocusIsAndItsReleaseClicks) {
    const KeyEvent x{Key::Character, false, U'x', KeyPlace::None};
    // Its character is not the registered one, so just the place can match the shortcut.
    const KeyEvent q{Key::Character, false, U'a', KeyPlace::Q};  // AZERTY's A in Q's place
    using events::FocusIn;
    using events::FocusOut;
    using events::KeyDown;
    using events::KeyUp;
    struct Case {
        const char* what;
        std::vector<WindowEvent> events;
        int clicks;
    };
    // One hold gives one click at most: repeats add nothing, and two keys of the same button count
    // as one press. Losing the focus drops the hold, and the repeat that arrives afterwards starts
    // no new one, so its release does not click. A hold that begins with a repeat was pressed
    // elsewhere and is ignored. While the mouse holds the button, the key adds nothing and the
    // mouse's release gives the single click.
    const Case cases[] = {
        {"pressed and released", {KeyDown{x}, KeyUp{x}}, 1},
        {"by its place", {KeyDown{q}, KeyUp{q}}, 1},
        {"held and repeating", {KeyDown{x}, KeyDown{x, true}, KeyDown{x, true}, KeyUp{x}}, 1},
        {"two of its keys at once", {KeyDown{x}, KeyDown{q}, KeyUp{q}, KeyUp{x}}, 1},
        {"the window lost the focus meanwhile",
         {KeyDown{x}, FocusOut{}, FocusIn{}, KeyDown{x, true}, KeyUp{x}},
         0},
        {"pressed in another window", {KeyDown{x, true}, KeyUp{x}}, 0},
        {"held by the mouse", {MouseDown{{60, 20}}, KeyDown{x}, KeyUp{x}, MouseUp{{60, 20}}}, 1},
    };
    for (const Case& c : cases) {
        Buttons b;
        // Two keys lead to the same button, one by its character and one by its place on the
        // keyboard.
        b.form.shortcuts().add(U'x', b.other);
        b.form.shortcuts().add(KeyPlace::Q, b.other);
        b.form.dispatch(FocusIn{});
        for (const WindowEvent& e : c.events)
            b.form.dispatch(e);
        EXPECT_EQ(b.otherClicks, c.clicks) << c.what;
        EXPECT_FALSE(b.other.pressed()) << c.what;
    }
    // Held, it looks pressed; disabled or hidden, it takes no press.
    Buttons b;
    b.form.shortcuts().add(U'x', b.other);
    b.form.dispatch(FocusIn{});
    b.form.dispatch(KeyDown{x});
    EXPECT_TRUE(b.other.pressed());
    b.form.dispatch(KeyUp{x});
    b.other.setEnabled(false);
    b.form.dispatch(KeyDown{x});
    b.form.dispatch(KeyUp{x});
    b.other.setEnabled(true);
    b.other.setVisible(false);
    b.form.dispatch(KeyDown{x});
    b.form.dispatch(KeyUp{x});
    // The one click comes from the first release; the presses on the disabled and on the hidden
    // button added none.
    EXPECT_EQ(b.otherClicks, 1);
}

TEST(HoverTest, FlatButtonShowsHoverOnlyWhenNoOtherControlHoldsTheCapture) {
    Buttons b;
    b.form.dispatch(MouseMove{{15, 15}});
    EXPECT_TRUE(b.flat.hovered());
    b.form.dispatch(MouseMove{{150, 80}});
    EXPECT_FALSE(b.flat.hovered());

    // Pressing the other button and dragging over the flat one shows no hover...
    b.form.dispatch(MouseDown{{60, 20}});
    b.form.dispatch(MouseMove{{15, 15}});
    // The other button still holds the mouse, so the flat one must not light up as if it could be
    // clicked.
    EXPECT_FALSE(b.flat.hovered());
    // ... until the release, when the hover follows the pointer again.
    b.form.dispatch(MouseUp{{15, 15}});
    EXPECT_TRUE(b.flat.hovered());
    // The release fell outside the pressed button, so the drag counts as no click.
    EXPECT_EQ(b.otherClicks, 0);
}

TEST(HoverTest, PressedFlatButtonKeepsItsHoverWhileDraggedOutAndLosesItOnRelease) {
    Buttons b;
    b.form.dispatch(MouseMove{{15, 15}});
    b.form.dispatch(MouseDown{{15, 15}});
    b.form.dispatch(MouseMove{{150, 80}});
    // Hover and pressed look part ways here: the capture keeps the hover, while the pressed look
    // follows the pointer.
    EXPECT_TRUE(b.flat.hovered());
    EXPECT_FALSE(b.flat.pressed());
    b.form.dispatch(MouseUp{{150, 80}});
    EXPECT_FALSE(b.flat.hovered());
    EXPECT_EQ(b.flatClicks, 0);
}

TEST(HoverTest, LeavingTheWindowOrHidingTheButtonEndsTheHover) {
    Buttons b;
    b.form.dispatch(MouseMove{{15, 15}});
    b.form.dispatch(events::PointerLeft{});
    EXPECT_FALSE(b.flat.hovered());
    b.form.dispatch(MouseMove{{15, 15}});
    // No mouse event follows the hiding, so the hover has to end by the change itself. The form
    // must forget the control too, or it would go on treating a hidden button as the one under the
    // pointer.
    b.flat.setVisible(false);
    EXPECT_FALSE(b.flat.hovered());
    EXPECT_EQ(b.form.mouse().hovered(), nullptr);
}

TEST(HoverTest, ClickWithoutPriorMoveStillSetsHoverAfterwards) {
    Buttons b;
    // A click may arrive with no move before it, so the form has to find the control under the
    // pointer from the click's own position.
    click(b.form, {15, 15});
    EXPECT_EQ(b.flatClicks, 1);
    EXPECT_TRUE(b.flat.hovered());
}

// The focus structure of the game window: two focusable controls, each alone on its panel,
// among panels that are not tab stops.
struct FocusLayout {
    // Declared before the check box, whose constructor takes it: members are built in the order
    // they are declared.
    FontFaceProvider fonts = test_support::tableFonts();
    Application app{"t"};
    Form form{"f", app};
    Panel panel1{"Panel1"}, panel2{"Panel2"}, panel3{"Panel3"};
    Panel panel4{"Panel4"}, panel5{"Panel5"}, panel6{"Panel6"};
    CheckBox sound{"xSound", fonts};
    Swatch start{"B_start", colors::Red, true, true};
    int activations = 0;

    FocusLayout() {
        // The tab order differs from the places on the form: panel2 lies at the bottom but comes
        // second, ahead of panel3.
        place(panel1, form, {0, 0, 100, 10}).setTabOrder(0);
        place(panel2, form, {0, 90, 100, 10}).setTabOrder(1);
        place(panel3, form, {0, 10, 100, 80}).setTabOrder(2);
        place(sound, panel2, {2, 2, 50, 6}).setTabOrder(0);
        place(panel4, panel3, {80, 0, 20, 20}).setTabOrder(0);
        place(panel5, panel3, {0, 0, 20, 20}).setTabOrder(1);
        place(panel6, panel3, {60, 60, 20, 20}).setTabOrder(2);
        place(start, panel5, {2, 2, 10, 10}).setTabOrder(0);
        // Starts checked, so the first toggle in a test shows up as unchecked.
        sound.setChecked(true);
        form.onActivate = [this] { ++activations; };
        form.resize({100, 100});
    }
    Control* focused() const { return form.focus().focused(); }
};

TEST(FocusTest, TabOrderIsDepthFirstByTabOrderAmongOwnWindows) {
    FocusLayout f;
    std::vector<std::string> names;
    for (const Control* c : f.form.focus().tabOrder())
        names.push_back(c->name());
    // A panel's children come right after it and before its next sibling, so xSound stands between
    // Panel2 and Panel3. The panels are listed although they take no focus; skipping them is left
    // to the moves.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel1", "Panel2", "xSound", "Panel3", "Panel4",
                                               "Panel5", "B_start", "Panel6"}));
}

TEST(FocusTest, FirstFocusGoesToTheFirstTabStopAndActivatesOnce) {
    FocusLayout f;
    Control* focusedDuringActivation = nullptr;
    // Replaces the layout's own handler, to catch which control has the focus at the moment of
    // activation: it must be set before the handler runs.
    f.form.onActivate = [&] {
        ++f.activations;
        focusedDuringActivation = f.focused();
    };
    EXPECT_EQ(f.focused(), nullptr);
    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(focusedDuringActivation, &f.sound);
    EXPECT_TRUE(f.sound.focused());
    // Switching away and back, or minimising and restoring, brings no second activation and
    // gives the focus back to the control that had it.
    press(f.form, Key::Tab);
    f.form.dispatch(events::FocusOut{});
    EXPECT_EQ(f.start.log.back(), "blur");
    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(f.focused(), &f.start);
    EXPECT_EQ(f.start.log.back(), "focus");
}

TEST(FocusTest, TabAndShiftTabAlternateAndArrowsStayPut) {
    struct Case {
        Key key;
        bool shift;
        const char* focusedAfter;
    };
    // The steps run on one form, each from where the last one ended. With two tab stops, Tab from
    // the last wraps to the first and Shift+Tab from the first wraps to the last. The arrows have
    // no sibling to move to, as the check box is alone on its panel.
    const Case steps[] = {
        {Key::Tab, false, "B_start"}, {Key::Tab, false, "xSound"},  {Key::Tab, true, "B_start"},
        {Key::Tab, true, "xSound"},   {Key::Left, false, "xSound"}, {Key::Down, false, "xSound"},
    };
    FocusLayout f;
    f.form.dispatch(events::FocusIn{});
    for (const Case& step : steps) {
        press(f.form, step.key, step.shift);
        EXPECT_EQ(f.focused()->name(), step.focusedAfter);
    }
}

TEST(FocusTest, ArrowsMoveAmongOwnWindowSiblings) {
    FocusLayout f;
    Swatch neighbour{"neighbour", colors::Blue, true, true};
    // Placed on the same panel as the start control, which gives the arrow keys somewhere to go.
    place(neighbour, f.panel5, {12, 2, 5, 5}).setTabOrder(1);
    f.form.dispatch(events::FocusIn{});
    press(f.form, Key::Tab);
    EXPECT_EQ(f.focused(), &f.start);
    press(f.form, Key::Right);
    EXPECT_EQ(f.focused(), &neighbour);
    // With two siblings the arrows go round: Right from the last returns to the first, and Up from
    // the first goes to the last.
    press(f.form, Key::Right);
    EXPECT_EQ(f.focused(), &f.start);
    press(f.form, Key::Up);
    EXPECT_EQ(f.focused(), &neighbour);
}

TEST(FocusTest, FocusSkipsControlsThatCannotTakeIt) {
    FocusLayout f;
    f.panel2.setVisible(false);  // hides the check box with its panel
    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.focused(), &f.start);
    f.panel2.setVisible(true);
    f.start.setEnabled(false);
    // Disabling the focused control moves the focus on at once, without a key. The check box can
    // take it again, as its panel was shown before.
    EXPECT_EQ(f.focused(), &f.sound);
}

TEST(FocusTest, KeysGoToTheFocusedControlOnly) {
    FocusLayout f;
    f.form.dispatch(events::FocusIn{});
    press(f.form, Key::Space);
    // Space reached the check box, which was checked at the start.
    EXPECT_FALSE(f.sound.checked());
    press(f.form, Key::Tab);
    press(f.form, Key::Enter);
    EXPECT_EQ(f.start.log.back(), "key");
    // Still as Space left it: Enter went to the start control alone.
    EXPECT_FALSE(f.sound.checked());
}

TEST(ActivationTest, AnotherWindowTakingAndReturningTheFocusActivatesNoMore) {
    FocusLayout f;
    // A second form of the same application; activation is counted for each form on its own.
    Form box{"box", f.app};
    int boxActivations = 0;
    box.onActivate = [&] { ++boxActivations; };
    box.resize({50, 20});

    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.app.focusedWindow(), &f.form);
    // A box opens, takes the focus, and closes handing it back quietly.
    f.form.dispatch(events::FocusOut{});
    box.dispatch(events::FocusIn{});
    EXPECT_EQ(boxActivations, 1);
    EXPECT_EQ(f.app.focusedWindow(), &box);
    box.dispatch(events::FocusOut{});
    // The application is told which window has the focus before that window's own event arrives.
    // The event must then give the focus back to the check box without running the activation
    // handler again.
    f.app.restoreFocusedWindow(&f.form);
    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.activations, 1);
    EXPECT_EQ(f.focused(), &f.sound);
}

TEST(ActivationTest, AnErrorInTheActivationHandlerDoesNotRepeatIt) {
    FocusLayout f;
    f.form.onActivate = [&] {
        ++f.activations;
        throw std::runtime_error("Cannot open file bg1.jpg");
    };
    EXPECT_THROW(f.form.dispatch(events::FocusIn{}), std::runtime_error);
    // The focus was set before the handler threw, and the activation counts as done although it
    // failed. Without that, each return to the window would raise the same error again.
    EXPECT_EQ(f.focused(), &f.sound);
    f.form.dispatch(events::FocusOut{});
    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.activations, 1);
}

TEST(ActivationTest, MinimisedStartActivatesAtTheFirstFocus) {
    FocusLayout f;
    f.form.dispatch(events::Resize{{0, 0}});
    // Shrinking the window to nothing is no activation; it comes once, when the window has its
    // size back and receives the focus.
    EXPECT_EQ(f.activations, 0);
    f.form.dispatch(events::Resize{{100, 100}});
    f.form.dispatch(events::FocusIn{});
    EXPECT_EQ(f.activations, 1);
}

TEST(CheckBoxInputTest, ClickTogglesAndTakesTheFocusSpaceToggles) {
    FocusLayout f;
    f.form.dispatch(events::FocusIn{});
    // Takes the focus off the check box first, so that the click has to bring it back.
    press(f.form, Key::Tab);
    ASSERT_EQ(f.focused(), &f.start);
    // The check box lies at 2,2 on a panel that starts at row 90, so it covers rows 92 to 97 of
    // the form.
    click(f.form, {10, 94});
    EXPECT_FALSE(f.sound.checked());
    EXPECT_EQ(f.focused(), &f.sound);
    press(f.form, Key::Space);
    EXPECT_TRUE(f.sound.checked());
    // Pressed on it, released elsewhere: no toggle.
    f.form.dispatch(MouseDown{{10, 94}});
    // The release lands on another panel, so the box keeps the state that Space gave it.
    f.form.dispatch(MouseUp{{90, 50}});
    EXPECT_TRUE(f.sound.checked());
}

}  // namespace
}  // namespace pellora::ui
