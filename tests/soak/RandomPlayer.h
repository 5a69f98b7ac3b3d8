#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/SeededRandom.h"
#include "ui/form/Pellora1.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/WindowEvent.h"

namespace pellora::ui::test_support {

// A player who does anything a mouse and keyboard can do to a window, at random but the same
// for the same seed: clicks, double clicks and right clicks anywhere, presses released
// elsewhere, pointer moves and wheel turns, the keyboard (Tab, Shift+Tab, Space, Enter,
// Escape, arrows, letters), resizes and the window losing and getting back the focus. Each
// action is a short run of window events.
class RandomPlayer {
  public:
    // Aims at every control of the main window; the arrows get extra clicks so that games move
    // on, are lost and dealt again, and now and then a level is picked and dealt.
    RandomPlayer(const TForm1& form, std::uint64_t seed);

    std::vector<WindowEvent> nextAction();

  private:
    int below(int n) { return random_.random(n); }
    Point pointIn(const Control& control);
    Point anywhere();
    const Control& anyControl();
    std::vector<WindowEvent> keyStroke();
    WindowEvent resize();

    std::vector<WindowEvent> click(const Control& control);
    std::vector<WindowEvent> pickALevel();

    const TForm1* form_;
    std::vector<const Control*> controls_;
    std::vector<const Control*> arrows_;
    model::SeededRandom random_;
};

// The event in a few words, for a failure message: "MouseUp 120,455".
std::string describe(const WindowEvent& event);

// Every control below `root`, depth first.
std::vector<const Control*> allControlsBelow(const Control& root);

}  // namespace pellora::ui::test_support
