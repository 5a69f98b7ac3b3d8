/*
 * Matches key events to registered shortcuts and turns them into presses of buttons. keyDown lists
 * a started press in held_, and keyUp or releaseAll takes it out again. Since held_ points into
 * shortcuts_, whose elements move when it grows, shortcuts must be added while none is held.
 */
#include "ui/toolkit/KeyShortcuts.h"

#include <algorithm>
#include <utility>

#include "ui/toolkit/controls/PressableControl.h"

namespace pellora::ui {

void KeyShortcuts::add(KeyPlace place, PressableControl& button) {
    shortcuts_.push_back({place, 0, &button});
}

void KeyShortcuts::add(char32_t character, PressableControl& button) {
    shortcuts_.push_back({KeyPlace::None, character, &button});
}

const KeyShortcuts::Shortcut* KeyShortcuts::find(const KeyEvent& key) const {
    // The first match in order of adding wins; KeyPlace::None marks an entry matched by its
    // character.
    const auto found = std::find_if(shortcuts_.begin(), shortcuts_.end(), [&](const Shortcut& s) {
        return s.place != KeyPlace::None
                   ? key.place == s.place
                   : key.key == Key::Character && key.character == s.character;
    });
    return found == shortcuts_.end() ? nullptr : &*found;
}

bool KeyShortcuts::keyDown(const KeyEvent& key) {
    const Shortcut* shortcut = find(key);
    if (shortcut == nullptr)
        return false;
    const bool held = std::find(held_.begin(), held_.end(), shortcut) != held_.end();
    // A button out of sight cannot be pressed, by the mouse or by a key.
    if (!held && shortcut->button->showing() && shortcut->button->pressByKey())
        held_.push_back(shortcut);
    // The key counts as taken even when the button is hidden or refuses the press.
    return true;
}

bool KeyShortcuts::keyUp(const KeyEvent& key) {
    const Shortcut* shortcut = find(key);
    if (shortcut == nullptr)
        return false;
    if (std::erase(held_, shortcut) != 0)
        shortcut->button->releaseKeyPress();
    return true;
}

void KeyShortcuts::releaseAll() {
    // The list is emptied first, so a cancel that leads back here finds nothing held.
    for (const Shortcut* shortcut : std::exchange(held_, {}))
        shortcut->button->cancelKeyPress();
}

}  // namespace pellora::ui
