/*
 * Finds the shortest win of a board by a breadth-first search. Each position becomes a text key,
 * and a map from key to parent and command serves both as the visited set and as the trail from
 * which the path is rebuilt.
 */
#include "tests/support/BoardSolver.h"

#include <array>
#include <deque>
#include <map>
#include <string>

#include "model/Outcome.h"

namespace pellora::test_support {

namespace {

// Two boards with the same rods and slots share a key. The bar after each rod keeps a piece at the
// end of one apart from a piece at the start of the next.
std::string keyOf(const model::Board& b) {
    std::string key;
    const auto add = [&key](const auto& rod) {
        for (int p = 1; p <= rod.count; ++p)
            key += static_cast<char>('a' + rod.at(p));
        key += '|';
    };
    add(b.TopRod);
    add(b.BottomRod);
    add(b.SideRod);
    key += static_cast<char>('a' + b.UpperSlot);
    key += static_cast<char>('a' + b.LowerSlot);
    return key;
}

// Among wins of equal length, this order decides which is found first.
constexpr std::array AllCommands{model::Command::UpperRowLeft, model::Command::UpperRowRight,
                                 model::Command::LowerRowLeft, model::Command::LowerRowRight,
                                 model::Command::LiftUp,       model::Command::LiftDown};

}  // namespace

std::optional<std::vector<model::Command>> shortestWin(const model::Board& start,
                                                       std::size_t maxPositions) {
    struct Step {
        std::string parent;
        model::Command command;
    };
    // The start needs an entry to count as seen; its command is a filler, since the walk back
    // stops before reading it.
    std::map<std::string, Step> seen{{keyOf(start), {"", model::Command::UpperRowLeft}}};
    std::deque<model::Board> queue{start};
    while (!queue.empty() && seen.size() < maxPositions) {
        const model::Board board = queue.front();
        queue.pop_front();
        // Boards leave the queue in order of distance, so the first won one is a nearest one.
        if (model::isWon(board)) {
            std::vector<model::Command> path;
            for (std::string key = keyOf(board); key != keyOf(start);) {
                const Step& step = seen.at(key);
                // The walk runs from the win to the start, so each command goes in at the front.
                path.insert(path.begin(), step.command);
                key = step.parent;
            }
            return path;
        }
        for (const model::Command command : AllCommands) {
            const model::CommandEffect effect = model::planCommand(board, command);
            if (!effect.move)
                continue;
            model::Board next = board;
            model::applyMove(next, *effect.move);
            // emplace refuses a key already present, which keeps the earlier, no longer route and
            // stops loops.
            if (seen.emplace(keyOf(next), Step{keyOf(board), command}).second) {
                queue.push_back(next);
            }
        }
    }
    return std::nullopt;
}

std::vector<model::Command> solveBoard(const model::Board& board) {
    // value() throws when there is no win, so a test fails here instead of playing an empty list.
    return shortestWin(board).value();
}

}  // namespace pellora::test_support
