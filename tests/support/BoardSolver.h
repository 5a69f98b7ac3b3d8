#pragma once

#include <vector>

#include "model/Board.h"
#include "model/Commands.h"

namespace pellora::testing {

// The shortest list of arrow clicks that sorts the bottom rod, found by a breadth-first search
// over the positions the six commands reach. Clicks that move nothing are never part of it.
std::vector<model::Command> solveBoard(const model::Board& board);

}  // namespace pellora::testing
