#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/Board.h"
#include "model/Commands.h"

namespace pellora::test_support {

// The shortest list of arrow clicks that sorts the bottom rod, found by a breadth-first search
// over the positions the six commands reach; nothing when no win lies within `maxPositions`
// positions. Clicks that move nothing are never part of it.
std::optional<std::vector<model::Command>> shortestWin(const model::Board& board,
                                                       std::size_t maxPositions = 2'000'000);

// The shortest win of a board that has one (every deal has).
std::vector<model::Command> solveBoard(const model::Board& board);

}  // namespace pellora::test_support
