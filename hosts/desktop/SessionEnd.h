#pragma once

#include <functional>

#include "hosts/Host.h"

namespace pellora::ui {

// The two ways a desktop session ends the program that SDL does not turn into a request to
// quit. A request to quit closes an open notice as if dismissed, and the handler that opened
// it runs to its end: a win being announced is saved.

// A hang-up (the terminal that started the game closes) is taken as SIGTERM is, as a request to
// quit, instead of ending the process on the spot. Call once SDL's video runs, which handles
// SIGTERM.
void quitOnHangUp();

// The X server going away (the player logs out) ends the process from inside whichever X call
// finds the connection broken, in the middle of any handler. While this object exists, its
// `lastWords` run first, once; they must not throw. Make it once SDL's video runs: the handler
// SDL set goes on after ours.
class BeforeLosingTheDisplay final : public hosts::SessionEndWatch {
  public:
    explicit BeforeLosingTheDisplay(std::function<void()> lastWords);
    ~BeforeLosingTheDisplay() override;
    BeforeLosingTheDisplay(const BeforeLosingTheDisplay&) = delete;
    BeforeLosingTheDisplay& operator=(const BeforeLosingTheDisplay&) = delete;
};

}  // namespace pellora::ui
