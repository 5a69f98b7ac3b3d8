#pragma once

#include <optional>

#include "model/Board.h"

namespace pellora::model {

// The six moves, each of at most one tape by one step: left or right along the upper row (top
// rod, upper lift place) or the lower row (bottom rod, lower lift place, side rod), or between
// the two lift places.
enum class Command { UpperRowLeft, UpperRowRight, LowerRowLeft, LowerRowRight, LiftUp, LiftDown };

// One tape taken from one place and put at another.
struct Move {
    TapeId tape = NoTape;
    Place from;
    Place to;
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// What a command does to the board as it stands.
struct CommandEffect {
    std::optional<Move> move;  // empty when nothing can move
    // The four row commands charge a click (and run the outcome check) even when nothing moves;
    // the two lift commands do nothing at all unless a tape moves.
    bool chargesClick = false;
    friend constexpr bool operator==(const CommandEffect&, const CommandEffect&) = default;
};

// Decides a command without changing the board, so the caller can act before the move happens.
CommandEffect planCommand(const Board& board, Command command);

// Carries out a move found by planCommand on the same board.
void applyMove(Board& board, const Move& move);

}  // namespace pellora::model
