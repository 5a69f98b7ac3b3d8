#pragma once

#include <optional>
#include <string_view>

#include "model/Board.h"

namespace pellora::model {

// The six arrow buttons. B1 works on the upper row, B2 on the lower row, B3 moves the lift.
enum class Command { B1_left, B1_right, B2_left, B2_right, B3_up, B3_down };

// One tape taken from one place and put at another.
struct Move {
    TapeId tape = NoTape;
    Place from;
    Place to;
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// What a click on an arrow does to the board as it stands.
struct CommandEffect {
    std::optional<Move> move;  // empty when nothing can move
    // The four horizontal arrows charge a click (and run the outcome check) even when nothing
    // moves; the two lift arrows do nothing at all unless a tape moves.
    bool chargesClick = false;
    friend constexpr bool operator==(const CommandEffect&, const CommandEffect&) = default;
};

// Decides a command without changing the board, so the caller can act before the move happens.
CommandEffect planCommand(const Board& board, Command command);

// Carries out a move found by planCommand on the same board.
void applyMove(Board& board, const Move& move);

// The sound cue each command requests: three cues serve the six arrows.
std::string_view cueFileName(Command command);

}  // namespace pellora::model
