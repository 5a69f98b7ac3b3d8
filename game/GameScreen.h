#pragma once

#include <filesystem>
#include <string>

#include "model/Board.h"

namespace pellora::game {

// The three values held by the LED displays.
enum class LedValue { ClicksLeft, Level, Score };

// The two status labels of the progress values.
enum class StatusLabel { UnlockedLevels, HighestScore };

// Everything the game flow asks of the window. The window implements it for real; tests
// implement it with a recording fake. Any call may throw, and the flow lets the error end the
// operation where it arises.
class GameScreen {
  public:
    virtual ~GameScreen() = default;

    // Show a fresh deal: tapes 1 … N visible and the rest hidden, the upper rod's width for N,
    // every tape on a rod at its place.
    virtual void showDeal(const model::Board& board) = 0;
    // After a move: place only the tape that moved.
    virtual void placeTape(model::TapeId tape, model::Place place) = 0;
    // The target strip shows the first n colour discs.
    virtual void setTargetStripTapes(int n) = 0;
    // Once at start-up: the background picture fills the board panel.
    virtual void fillBoardWithBackground() = 0;
    // Load a background picture by bare file name (current directory); throws on failure and
    // then keeps the previous picture.
    virtual void loadBackground(const std::string& fileName) = 0;
    // Reads and decodes, ahead, a background that loadBackground will soon be asked for, so that
    // it then shows at once; shows nothing and never throws. False when the picture could not be
    // loaded, as loadBackground will then fail too.
    virtual bool prepareBackground(const std::string& fileName) = 0;
    virtual void showLedValue(LedValue which, int value) = 0;
    virtual void showStatus(StatusLabel which, const std::string& text) = 0;
    virtual void setHorizontalArrowsEnabled(bool enabled) = 0;
    // Read at the moment a cue is due.
    virtual bool soundEffectsOn() const = 0;
    // Start a sound asynchronously from its full path; never fails.
    virtual void playSound(const std::filesystem::path& fullPath) = 0;
    // Modal notice; returns when the player has dismissed it.
    virtual void showNotice(const std::string& text) = 0;
};

}  // namespace pellora::game
