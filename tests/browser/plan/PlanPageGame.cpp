// Plays a game on the desktop's main window, without a display, and prints what the player did
// and saw, for the web page's tests to do the same on the page and compare: the page must show
// the same pixels and store the same progress. Run it in a folder of its own: its progress file
// is the program's, beside it, and the backgrounds are read from the current folder.
//
// Usage: plan_page_game [--seed=N] [--time=HH:MM:SS] [--dpi=N] OUTPUT.png STEP...
//   (--dpi fits the layout to a screen of that density before the window first shows)
//   win          the arrow clicks that sort the board as it stands, by the shortest way
//   keywin       the same on the arrows' keys, by turns on the keypad and on the letters
//   lose         arrow clicks that never sort it, until the game is lost
//   click:NAME   a click on the control NAME (B_start, SpeedButton1, SpeedButton2, xSound)
//   key:NAME     a key (Tab, Space, Enter, or one of the keys of the arrows, START and the
//                level steps, by the browser's name of its place: KeyQ, Numpad7, Minus, …)
//   size:WxH     the window's client area resized to W × H
// Prints one line for each thing done and each box the player would face, in order:
//   click X Y    a click at that window point
//   key NAME     a key press
//   size W H     the window resized
//   notice TEXT  a notice (the player closes it with Enter)
//   error TEXT   an error box, its text as the box shows it (closed with Enter)
// and writes the window's last picture to OUTPUT.png.
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "assets/ImageFiles.h"
#include "game/ErrorText.h"
#include "model/Commands.h"
#include "model/Outcome.h"
#include "tests/support/BoardSolver.h"
#include "tools/snapshot/HeadlessGameWindow.h"
#include "ui/form/Pellora1.h"
#include "ui/toolkit/WindowEvent.h"

namespace {

using namespace pellora;

class Player {
  public:
    explicit Player(tools::HeadlessPins pins)
        : window_([this](const std::string& text) { noticed(text); }, pins) {}

    ui::TForm1& form() { return window_.form(); }

    template <typename Event>
    void dispatch(const Event& event) {
        try {
            form().dispatch(event);
        } catch (const std::exception& e) {
            std::printf("error %s\n", game::errorBoxText(game::errorMessage(e)).c_str());
        }
    }

    void click(const ui::Control& control) {
        const ui::Rect r = control.windowRect();
        const ui::Point at{r.left + r.width / 2, r.top + r.height / 2};
        std::printf("click %d %d\n", at.x, at.y);
        dispatch(ui::events::MouseDown{at});
        dispatch(ui::events::MouseUp{at});
    }

    void key(const std::string& name, const ui::KeyEvent& key) {
        std::printf("key %s\n", name.c_str());
        dispatch(ui::events::KeyDown{key});
        dispatch(ui::events::KeyUp{key});
    }

    void press(model::Command command) { click(arrowFor(command)); }

    // Notices since the last call.
    int takeNotices() { return std::exchange(notices_, 0); }

  private:
    void noticed(const std::string& text) {
        std::printf("notice %s\n", text.c_str());
        ++notices_;
    }

    const ui::Control& arrowFor(model::Command command) {
        ui::TForm1& f = form();
        switch (command) {
            case model::Command::UpperRowLeft:
                return f.B1_left;
            case model::Command::UpperRowRight:
                return f.B1_right;
            case model::Command::LowerRowLeft:
                return f.B2_left;
            case model::Command::LowerRowRight:
                return f.B2_right;
            case model::Command::LiftUp:
                return f.B3_up;
            case model::Command::LiftDown:
                return f.B3_down;
        }
        return f.B1_left;
    }

    tools::HeadlessGameWindow window_;
    int notices_ = 0;
};

// A row command that charges a click and moves nothing, or else one whose move does not sort
// the board: clicking such commands runs the clicks out.
model::Command losingCommand(const model::Board& board) {
    constexpr model::Command rows[] = {model::Command::UpperRowLeft, model::Command::UpperRowRight,
                                       model::Command::LowerRowLeft, model::Command::LowerRowRight};
    for (const model::Command command : rows) {
        const model::CommandEffect effect = model::planCommand(board, command);
        if (effect.chargesClick && !effect.move)
            return command;
    }
    for (const model::Command command : rows) {
        const model::CommandEffect effect = model::planCommand(board, command);
        if (!effect.move)
            continue;
        model::Board next = board;
        model::applyMove(next, *effect.move);
        if (!model::isWon(next))
            return command;
    }
    return rows[0];
}

// The keys the page's tests press, by the browser's names of their places, as the window
// system reports them (N, minus and equals in their places of the USB HID tables).
const std::map<std::string, ui::KeyEvent>& namedKeys() {
    using ui::Key;
    using ui::KeyPlace;
    static const std::map<std::string, ui::KeyEvent> keys{
        {"Tab", {Key::Tab}},
        {"Space", {Key::Space}},
        {"Enter", {Key::Enter}},
        {"KeyQ", {Key::Character, false, U'q', KeyPlace::Q}},
        {"KeyW", {Key::Character, false, U'w', KeyPlace::W}},
        {"KeyE", {Key::Character, false, U'e', KeyPlace::E}},
        {"KeyA", {Key::Character, false, U'a', KeyPlace::A}},
        {"KeyS", {Key::Character, false, U's', KeyPlace::S}},
        {"KeyD", {Key::Character, false, U'd', KeyPlace::D}},
        {"KeyN", {Key::Character, false, U'n', KeyPlace{0x11}}},
        {"Minus", {Key::Character, false, U'-', KeyPlace{0x2d}}},
        {"Equal", {Key::Character, false, U'=', KeyPlace{0x2e}}},
        {"Numpad7", {Key::Other, false, 0, KeyPlace::Keypad7}},
        {"Numpad8", {Key::Other, false, 0, KeyPlace::Keypad8}},
        {"Numpad9", {Key::Other, false, 0, KeyPlace::Keypad9}},
        {"Numpad1", {Key::Other, false, 0, KeyPlace::Keypad1}},
        {"Numpad2", {Key::Other, false, 0, KeyPlace::Keypad2}},
        {"Numpad3", {Key::Other, false, 0, KeyPlace::Keypad3}},
        {"Numpad0", {Key::Other, false, 0, KeyPlace::Keypad0}},
        {"NumpadSubtract", {Key::Other, false, 0, KeyPlace::KeypadMinus}},
        {"NumpadAdd", {Key::Other, false, 0, KeyPlace::KeypadPlus}},
    };
    return keys;
}

// An arrow's key on the keypad and on the letters.
std::pair<const char*, const char*> keysOf(model::Command command) {
    switch (command) {
        case model::Command::UpperRowLeft:
            return {"Numpad7", "KeyQ"};
        case model::Command::LiftUp:
            return {"Numpad8", "KeyW"};
        case model::Command::UpperRowRight:
            return {"Numpad9", "KeyE"};
        case model::Command::LowerRowLeft:
            return {"Numpad1", "KeyA"};
        case model::Command::LiftDown:
            return {"Numpad2", "KeyS"};
        case model::Command::LowerRowRight:
            return {"Numpad3", "KeyD"};
    }
    return {"Numpad7", "KeyQ"};
}

bool play(Player& player, const std::string& step) {
    ui::TForm1& form = player.form();
    if (step == "win") {
        for (const model::Command command : test_support::solveBoard(form.game().board()))
            player.press(command);
        return true;
    }
    if (step == "keywin") {
        bool onKeypad = false;
        for (const model::Command command : test_support::solveBoard(form.game().board())) {
            const auto [keypad, letter] = keysOf(command);
            const std::string name = (onKeypad = !onKeypad) ? keypad : letter;
            player.key(name, namedKeys().at(name));
        }
        return true;
    }
    if (step == "lose") {
        player.takeNotices();
        for (int guard = 0; guard < 1000 && player.takeNotices() == 0; ++guard)
            player.press(losingCommand(form.game().board()));
        return true;
    }
    const std::map<std::string, const ui::Control*> controls{{"B_start", &form.B_start},
                                                             {"SpeedButton1", &form.SpeedButton1},
                                                             {"SpeedButton2", &form.SpeedButton2},
                                                             {"xSound", &form.xSound}};
    if (step.starts_with("click:")) {
        const auto found = controls.find(step.substr(6));
        if (found == controls.end())
            return false;
        player.click(*found->second);
        return true;
    }
    ui::Size size;
    if (std::sscanf(step.c_str(), "size:%dx%d", &size.width, &size.height) == 2) {
        std::printf("size %d %d\n", size.width, size.height);
        player.dispatch(ui::events::Resize{size});
        return true;
    }
    if (step.starts_with("key:")) {
        const auto found = namedKeys().find(step.substr(4));
        if (found == namedKeys().end())
            return false;
        player.key(found->first, found->second);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    tools::HeadlessPins pins;
    int first = 1;
    while (first < argc && tools::readPin(argv[first], pins))
        ++first;
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: plan_page_game [--seed=N] [--time=HH:MM:SS] [--dpi=N] OUTPUT.png "
                     "[win|keywin|lose|click:NAME|key:NAME|size:WxH]...\n");
        return 2;
    }
    try {
        Player player(pins);
        player.dispatch(ui::events::FocusIn{});
        for (int i = first + 1; i < argc; ++i) {
            if (!play(player, argv[i])) {
                std::fprintf(stderr, "plan_page_game: no such step: %s\n", argv[i]);
                return 2;
            }
        }
        player.form().canvas().paintPending();
        assets::writePng(player.form().canvas().pixels(), argv[first]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plan_page_game: %s\n", e.what());
        return 1;
    }
    return 0;
}
