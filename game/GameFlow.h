#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/GamePlatform.h"
#include "game/GameScreen.h"
#include "game/Progress.h"
#include "game/ProgressStore.h"
#include "model/Board.h"
#include "model/Commands.h"
#include "model/LedNumber.h"
#include "model/RandomSource.h"

namespace pellora::game {

// The game: start-up, starting games, stepping the level, the six commands, and what a win or a
// loss does. Each public operation runs its steps in a fixed order. An error ends the operation
// (and every operation that called it) where it arises, and whatever changed before stays
// changed, with two exceptions that keep a finished game from being lost: a notice that cannot
// be shown, and a save held up by another program's lock, stop neither the save nor the next
// deal; their error is raised once the next game is dealt.
class GameFlow {
  public:
    GameFlow(GameScreen& screen, GamePlatform& platform, ProgressStore& progressStore,
             model::RandomSource& random);

    // Once per run: program folder, background, seed, a level-1 game, the stored progress, then
    // the level and the two progress labels.
    void startUp();
    // Before the window exists, the start-up's slow steps, which would otherwise keep the first
    // frame waiting: sets the target strip of the start-up's level-1 game, has the screen read
    // and decode, ahead, that game's background, and then reads the stored progress (on a first
    // run, storing it waits for the disk). Shows nothing and raises nothing. The start-up then
    // shows the progress read here and raises its error, if any, where it reads the progress. A
    // background that fails fails again at the start-up, which reports it as ever, before any
    // progress is read.
    void prepareStartUp();
    // A new game at the level shown: tape count, target strip, background picture, deal.
    void startGame();
    // The level shown steps down (not below 1) or up (not above the unlocked level); neither
    // deals.
    void levelDown();
    void levelUp();
    // One of the six arrows. Every press of a side arrow is charged, a lift arrow only when it
    // moves a tape; a charged press then counts the click and settles a win or a loss.
    void press(model::Command command);
    // Saves a win's progress that is not saved yet: the program calls it on its way out, however
    // it ends, so that a win whose notice is still open, or whose save found the store held by
    // another program, is kept. Nothing to do when every win is saved.
    void saveUnsavedProgress();

    // The background picture file of the game in play: "bg" + its level + ".jpg".
    std::string backgroundFileName() const;

    const model::Board& board() const { return board_; }
    int clicksLeft() const { return clicksLeft_.value(); }
    int level() const { return level_.value(); }
    int score() const { return score_.value(); }
    int unlockedLevels() const { return progress_.unlockedLevels; }
    int highestScore() const { return progress_.highestScore; }

  private:
    // Tests arrange mid-game positions through it.
    friend class GameFlowProbe;

    // After every charged click: take the click off, then win, lose, or go on.
    void countClick();
    // Score, level, cue, notice, progress, store, next game.
    void winGame();
    void loseGame();
    void raiseProgress();
    void saveProgress();
    // Deals for the current tape count and resets the clicks left to its allowance.
    void dealTapes();
    // Stores through the display's clamp and repaints the display only on a real change.
    void setLed(LedValue which, model::LedNumber& number, std::int64_t value);
    void playCue(std::string_view fileName);
    void showProgress();
    // The start-up's reading of the stored progress: the one done ahead if there was one,
    // raising what it raised.
    void readStoredProgress();

    GameScreen& screen_;
    GamePlatform& platform_;
    ProgressStore& progressStore_;
    model::RandomSource& random_;

    model::Board board_;
    model::LedNumber clicksLeft_{50, model::ClicksLeftMax};
    model::LedNumber level_{1, model::LevelMax};
    model::LedNumber score_{2342, model::ScoreMax};
    // The program file's folder, where the cues are; empty before start-up.
    std::filesystem::path programFolder_;
    Progress progress_;
    // A win raised the progress and its save has not succeeded yet.
    bool progressUnsaved_ = false;
    // The stored progress read by prepareStartUp(), with what reading it raised.
    struct ProgressReadAhead {
        Progress progress;
        std::exception_ptr error;
    };
    std::optional<ProgressReadAhead> progressReadAhead_;
};

}  // namespace pellora::game
