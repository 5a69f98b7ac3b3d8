#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/form/ArrowOf.h"
#include "tests/form/FormFixture.h"
#include "tests/support/BoardSolver.h"

namespace pellora::ui::test_support {
namespace {

// The keys as the window system reports them: a letter by what it types and where it lies, a
// keypad key by where it lies alone.
KeyEvent letter(char32_t c, KeyPlace place = KeyPlace::None) {
    return {Key::Character, false, c, place};
}
KeyEvent keypad(KeyPlace place) {
    return {Key::Other, false, 0, place};
}

class KeyboardPlayTest : public FormFixture {
  protected:
    void press(const KeyEvent& k) {
        form.dispatch(events::KeyDown{k});
        form.dispatch(events::KeyUp{k});
    }
    // A command's two keys: on the letters and on the keypad.
    struct ArrowKeys {
        KeyEvent letterKey;
        KeyEvent keypadKey;
    };
    static ArrowKeys keysFor(model::Command command) {
        switch (command) {
            case model::Command::UpperRowLeft:
                return {letter('q', KeyPlace::Q), keypad(KeyPlace::Keypad7)};
            case model::Command::LiftUp:
                return {letter('w', KeyPlace::W), keypad(KeyPlace::Keypad8)};
            case model::Command::UpperRowRight:
                return {letter('e', KeyPlace::E), keypad(KeyPlace::Keypad9)};
            case model::Command::LowerRowLeft:
                return {letter('a', KeyPlace::A), keypad(KeyPlace::Keypad1)};
            case model::Command::LiftDown:
                return {letter('s', KeyPlace::S), keypad(KeyPlace::Keypad2)};
            case model::Command::LowerRowRight:
                return {letter('d', KeyPlace::D), keypad(KeyPlace::Keypad3)};
        }
        throw std::logic_error("unknown command");
    }
    std::vector<Color> pixelsOf(const Control& control) {
        form.canvas().paintPending();
        const Rect r = control.windowRect();
        std::vector<Color> pixels;
        for (int y = r.top; y < r.top + r.height; ++y)
            for (int x = r.left; x < r.left + r.width; ++x)
                pixels.push_back(form.canvas().pixels().at(x, y));
        return pixels;
    }
};

TEST_F(KeyboardPlayTest, AGameIsWonFromTheKeyboardAloneEachPressShownAndCountedAsAClick) {
    activate();
    const auto moves = pellora::test_support::solveBoard(form.game().board());
    ASSERT_EQ(moves.size(), 30u);
    bool onKeypad = false;
    int clicksLeft = 50;
    for (const model::Command command : moves) {
        const SpeedButton& arrow = arrowOf(form, command);
        const ArrowKeys keys = keysFor(command);
        const KeyEvent k = (onKeypad = !onKeypad) ? keys.keypadKey : keys.letterKey;
        const std::vector<Color> idle = pixelsOf(arrow);
        form.dispatch(events::KeyDown{k});
        // Held, the button looks as a mouse press makes it look, and nothing has moved yet.
        EXPECT_TRUE(arrow.pressed());
        const std::vector<Color> held = pixelsOf(arrow);
        EXPECT_NE(held, idle);
        form.dispatch(events::KeyDown{k, true});
        EXPECT_EQ(form.vcLeft.value(), clicksLeft);
        form.dispatch(events::KeyUp{k});
        EXPECT_FALSE(arrow.pressed());
        // The last press wins, and the next game is dealt with its own clicks.
        if (--clicksLeft > 20) {
            EXPECT_EQ(form.vcLeft.value(), clicksLeft);
        }
        if (&arrow == &form.B3_up) {
            form.dispatch(events::MouseDown{centreOf(arrow)});
            EXPECT_EQ(pixelsOf(arrow), held);
            form.dispatch(events::MouseUp{{0, 0}});
        }
    }
    ASSERT_EQ(notices, std::vector<std::string>{"CONGRATULATIONS!!!"});
    EXPECT_EQ(form.vScore.value(), 880);
    EXPECT_EQ(readProgress(), "2\r\n880\r\n");
    EXPECT_EQ(form.game().board().N, 6);
}

TEST_F(KeyboardPlayTest, AKeyChargesWhatAClickOfItsArrowCharges) {
    activate();
    // The start-up's deal leaves both lift places empty: the lift arrows charge nothing, the
    // side arrows a click even when nothing moves, as their clicks do.
    const struct {
        KeyEvent key;
        int clicksLeft;
        int liftedTapeLeft;  // the upper rod's last tape, tape 4
    } presses[] = {
        {letter('w', KeyPlace::W), 50, 136}, {keypad(KeyPlace::Keypad2), 50, 136},
        {letter('q', KeyPlace::Q), 49, 136}, {keypad(KeyPlace::Keypad9), 48, 668},
        {letter('q', KeyPlace::Q), 47, 136},
    };
    for (const auto& p : presses) {
        press(p.key);
        EXPECT_EQ(form.vcLeft.value(), p.clicksLeft);
        EXPECT_EQ(form.r4.bounds().left, p.liftedTapeLeft);
    }
}

TEST_F(KeyboardPlayTest, StartAndTheLevelStepsHaveKeysOfTheirOwn) {
    writeProgress("4\r\n5000\r\n");
    activate();
    ASSERT_EQ(form.vLevel.value(), 4);
    const struct {
        KeyEvent key;
        int level;
    } steps[] = {
        {letter('-'), 3}, {keypad(KeyPlace::KeypadMinus), 2},
        {letter('='), 3},                                     // where US layouts print "+"
        {letter('+'), 4}, {keypad(KeyPlace::KeypadPlus), 4},  // no higher than unlocked
    };
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(form.vLevel.value(), s.level);
    }
    EXPECT_EQ(form.game().board().N, 5);
    press(letter('n', KeyPlace::None));
    EXPECT_EQ(form.game().board().N, 8);
    press(letter('-'));
    press(keypad(KeyPlace::Keypad0));
    EXPECT_EQ(form.game().board().N, 7);
    // Wherever the focus is: Space and Enter keep to the focused control.
    EXPECT_EQ(form.focus().focused(), &form.xSound);
    EXPECT_TRUE(form.xSound.checked());
}

TEST_F(KeyboardPlayTest, AKeyPressThatTheWindowLosesClicksNothing) {
    activate();
    form.dispatch(events::KeyDown{letter('e', KeyPlace::E)});
    form.dispatch(events::FocusOut{});
    EXPECT_FALSE(form.B1_right.pressed());
    form.dispatch(events::FocusIn{});
    form.dispatch(events::KeyUp{letter('e', KeyPlace::E)});
    EXPECT_EQ(form.vcLeft.value(), 50);
    // A release whose press came to another window (a box the press closed) clicks nothing
    // either, whatever has the focus.
    form.dispatch(events::KeyUp{letter('e', KeyPlace::E)});
    form.dispatch(events::KeyDown{letter('e', KeyPlace::E), true});
    form.dispatch(events::KeyUp{letter('e', KeyPlace::E)});
    EXPECT_EQ(form.vcLeft.value(), 50);
}

}  // namespace
}  // namespace pellora::ui::test_support
