#pragma once

#include <cstdint>

#include "model/Board.h"

namespace pellora::model {

// Won when BottomRod holds all N tapes, 1 at its left end up to N at the lift.
bool isWon(const Board& board);

// The score of a game of n tapes won with `clicksLeft` clicks to spare; the level played is
// n − 4. Unclamped: the score display clamps it when it is stored.
std::int64_t winScore(int n, int clicksLeft);

}  // namespace pellora::model
