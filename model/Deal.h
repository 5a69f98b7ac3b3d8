#pragma once

#include "model/Board.h"
#include "model/RandomSource.h"

namespace pellora::model {

// Clicks allowed for a game of n tapes; 0 for a tape count that no level deals.
int clickAllowance(int n);

// Deals a fresh game for board.N (5 … 14; anything else throws std::out_of_range): the
// previous game is wiped, SideRod takes the first tape of a lightly shuffled 1 … N, TopRod the
// tapes at even positions and BottomRod those at odd positions from 3 on. The shuffle is exactly
// eight exchanges, each drawing i then j from `random`, so a fixed source gives a fixed deal.
void putRandomTapes(Board& board, RandomSource& random);

}  // namespace pellora::model
