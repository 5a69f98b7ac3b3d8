#pragma once

#include <vector>

#include "ui/toolkit/Control.h"

namespace pellora::ui {

class PressableControl;

// Keys that press a window's buttons wherever its keyboard focus is. A shortcut's key going down
// shows its button pressed and its release clicks it, as the mouse's press and release would;
// the button's auto-repeats add nothing. A button may have several keys, each named by its place
// on the keyboard (a block of keys laid out as the buttons are keeps its shape on every layout)
// or by the character it types (a key named for what it does, found by its label).
class KeyShortcuts {
  public:
    void add(KeyPlace place, PressableControl& button);
    void add(char32_t character, PressableControl& button);

    // Whether the key is a shortcut: then no one else answers it.
    bool keyDown(const KeyEvent& key);
    bool keyUp(const KeyEvent& key);
    // The window lost the keyboard: the presses held end without a click.
    void releaseAll();

  private:
    struct Shortcut {
        KeyPlace place;
        char32_t character;
        PressableControl* button;
    };
    const Shortcut* find(const KeyEvent& key) const;

    std::vector<Shortcut> shortcuts_;
    std::vector<const Shortcut*> held_;
};

}  // namespace pellora::ui
