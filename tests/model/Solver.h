/*
 * Searches the positions reachable from a board, nearest first, until one is won. boardKey turns a
 * board into a string, and shortestWin uses it as the key of a map that both marks positions as
 * seen and remembers the step that led to them, from which the winning commands are read back.
 */
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/Commands.h"
#include "model/Outcome.h"

namespace pellora::model::testing {

inline std::string boardKey(const Board& b) {
    std::string key;
    const auto rod = [&key](const auto& r) {
        // Rod contents start at index 1 of `items`. The '|' keeps boards apart whose tapes read
        // the same in a row: top {1}, bottom {2, 3} gives 1|23|, while top {1, 2}, bottom {3}
        // gives 12|3|.
        key.append(r.items.begin() + 1, r.items.begin() + 1 + r.count);
        key += '|';
    };
    rod(b.TopRod);
    rod(b.BottomRod);
    rod(b.SideRod);
    key += static_cast<char>(b.UpperSlot);
    key += static_cast<char>(b.LowerSlot);
    return key;
}

// The shortest run of commands that wins from `start`, found breadth-first over the positions
// the moving commands reach; nothing if no win lies within `maxPositions` positions. Meant for
// small boards (five or six tapes).
inline std::optional<std::vector<Command>> shortestWin(const Board& start,
                                                       std::size_t maxPositions = 2'000'000) {
    constexpr Command All[] = {Command::UpperRowLeft, Command::UpperRowRight,
                               Command::LowerRowLeft, Command::LowerRowRight,
                               Command::LiftUp,       Command::LiftDown};
    struct Step {
        std::string previous;
        Command command;
    };
    std::map<std::string, std::optional<Step>> reached{{boardKey(start), std::nullopt}};
    std::deque<Board> queue{start};
    while (!queue.empty() && reached.size() < maxPositions) {
        const Board board = queue.front();
        queue.pop_front();
        const std::string key = boardKey(board);
        if (isWon(board)) {
            std::vector<Command> path;
            // The start has no Step, which ends the walk back. A start that is already won gives
            // an empty path, not nullopt.
            for (std::string at = key; reached.at(at);) {
                path.insert(path.begin(), reached.at(at)->command);
                at = reached.at(at)->previous;
            }
            return path;
        }
        for (const Command command : All) {
            const CommandEffect effect = planCommand(board, command);
            if (!effect.move) {
                continue;
            }
            Board next = board;
            applyMove(next, *effect.move);
            // Boards leave the queue in order of distance, so the first step to reach a position
            // lies on a shortest path and later arrivals are dropped.
            if (reached.try_emplace(boardKey(next), Step{key, command}).second) {
                queue.push_back(next);
            }
        }
    }
    return std::nullopt;
}

}  // namespace pellora::model::testing
