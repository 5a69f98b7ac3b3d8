#pragma once

#include "game/GameFlow.h"

namespace pellora::game {

// Reaches into a GameFlow to set up positions that would take many clicks to play to, such as
// one click before a win at level 10. Values set here bypass the screen.
class GameFlowProbe {
  public:
    static model::Board& board(GameFlow& flow) { return flow.board_; }
    static Progress& progress(GameFlow& flow) { return flow.progress_; }
    static const std::filesystem::path& programFolder(const GameFlow& flow) {
        return flow.programFolder_;
    }
    static void setClicksLeft(GameFlow& flow, int value) { flow.clicksLeft_.assign(value); }
    static void setLevel(GameFlow& flow, int value) { flow.level_.assign(value); }
    static void setScore(GameFlow& flow, int value) { flow.score_.assign(value); }
};

}  // namespace pellora::game
