#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/GamePlatform.h"
#include "game/GameScreen.h"
#include "game/ProgressFile.h"
#include "game/ProgressPlace.h"
#include "model/Board.h"
#include "model/Commands.h"
#include "model/LedNumber.h"
#include "model/RandomSource.h"

namespace pellora::game {

// The game: start-up, starting games, the level buttons, the six arrows, and what a win or a
// loss does. Each public method is one handler of the main window and runs its steps in a fixed
// order. Nothing here catches an error: an error ends the handler (and every handler that
// called it) where it arises, and whatever changed before stays changed.
class GameFlow {
  public:
    GameFlow(GameScreen& screen, GamePlatform& platform, model::RandomSource& random);

    // Start-up, once per run: program folder, background, seed, a level-1 game, the progress
    // file, then the level and the two progress labels.
    void FormActivate();
    // A new game at Level: tape count, target strip, background picture, deal.
    void B_startClick();
    // Level down (not below 1) and up (not above UnlockedLevels); neither deals.
    void SpeedButton1Click();
    void SpeedButton2Click();

    // The six arrows: B1 works on the upper row, B2 on the lower row, B3 moves the lift.
    void B1_leftClick() { runCommand(model::Command::UpperRowLeft); }
    void B1_rightClick() { runCommand(model::Command::UpperRowRight); }
    void B2_leftClick() { runCommand(model::Command::LowerRowLeft); }
    void B2_rightClick() { runCommand(model::Command::LowerRowRight); }
    void B3_upClick() { runCommand(model::Command::LiftUp); }
    void B3_downClick() { runCommand(model::Command::LiftDown); }

    // After every charged click: take the click off, then win (score, level, cue, notice,
    // progress, file, next game), lose, or go on.
    void CheckScore();
    void LostGame();
    // Deals for the current N and resets ClicksLeft to its allowance.
    void PutRandomTapes();

    const model::Board& board() const { return board_; }
    int ClicksLeft() const { return clicksLeft_.value(); }
    int Level() const { return level_.value(); }
    int Score() const { return score_.value(); }
    int UnlockedLevels() const { return progress_.unlockedLevels; }
    int HighestScore() const { return progress_.highestScore; }

  private:
    // Tests arrange mid-game positions through it.
    friend class GameFlowProbe;

    void runCommand(model::Command command);
    // Stores through the display's clamp and repaints the display only on a real change.
    void setLed(LedValue which, model::LedNumber& number, std::int64_t value);
    void playCue(std::string_view fileName);
    void showProgress();

    GameScreen& screen_;
    GamePlatform& platform_;
    model::RandomSource& random_;

    model::Board board_;
    model::LedNumber clicksLeft_{50, model::ClicksLeftMax};
    model::LedNumber level_{1, model::LevelMax};
    model::LedNumber score_{2342, model::ScoreMax};
    // The program file's folder with its final separator; empty before start-up.
    std::string programDir_;
    ProgressPlace progressPlace_;
    Progress progress_;
};

}  // namespace pellora::game
