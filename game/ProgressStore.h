#pragma once

#include "game/Progress.h"

namespace pellora::game {

// Where the player's progress lives between runs: a file on the desktop, the browser's storage
// on the web page. The game reads it once at start-up and saves it after each win.
class ProgressStore {
  public:
    virtual ~ProgressStore() = default;

    // Reads the two values into `into`, each as soon as it is read, so that when the second one
    // fails the first is already there. With nothing stored yet, FirstRunProgress is stored and
    // read. Any failure raises an error of the game's own (Exception and its kinds).
    virtual void read(Progress& into) = 0;
    // Stores the two values. A store shared by several games may keep a larger value that
    // another game stored meanwhile; it never lowers one. Failures raise as read() does, and
    // EFileInUse when another program holds the store for longer than the game can wait: the
    // game then goes on and saves the values later.
    virtual void save(const Progress& progress) = 0;
};

}  // namespace pellora::game
