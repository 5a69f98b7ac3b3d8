// Plans a game read off the screen: takes the board as text and prints the arrow clicks that
// sort it, one button name a line.
// Usage: solve_board TOP BOTTOM SIDE UPPER LOWER
//   each rod a comma-separated list of tapes from position 1 ("-" when empty),
//   each lift place a tape or 0. Example: solve_board 2,4 3,5 1 0 0
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/Commands.h"
#include "tests/support/BoardSolver.h"

namespace {

using namespace pellora;

// Gives nothing for malformed input, as distinct from the empty list that "-" stands for.
std::optional<std::vector<model::TapeId>> parseTapes(const std::string& text) {
    std::vector<model::TapeId> tapes;
    if (text == "-")
        return tapes;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        try {
            // stoi stops at the first character it can't use, so "4x" gives 4 with `used` at 1 of
            // 2 characters and is turned down below. An empty item, as in "2,,4", makes it throw
            // instead.
            std::size_t used = 0;
            const int tape = std::stoi(item, &used);
            if (used != item.size() || tape < 1 || tape > model::MaxTapes)
                return std::nullopt;
            tapes.push_back(tape);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return tapes;
}

// Refuses an overlong list before the rod is touched; otherwise sets the limit first and then
// pushes the tapes in list order.
template <int Storage>
bool fill(model::Rod<Storage>& rod, const std::vector<model::TapeId>& tapes, int limit) {
    if (static_cast<int>(tapes.size()) > limit)
        return false;
    rod.limit = limit;
    for (const model::TapeId tape : tapes)
        rod.push(tape);
    return true;
}

const char* buttonName(model::Command command) {
    switch (command) {
        case model::Command::UpperRowLeft:
            return "B1_left";
        case model::Command::UpperRowRight:
            return "B1_right";
        case model::Command::LowerRowLeft:
            return "B2_left";
        case model::Command::LowerRowRight:
            return "B2_right";
        case model::Command::LiftUp:
            return "B3_up";
        case model::Command::LiftDown:
            return "B3_down";
    }
    // Reached only by a value that is none of the enumerators. Without a default label, a compiler
    // that warns about unhandled enumerators can point here when a command is added.
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: solve_board TOP BOTTOM SIDE UPPER LOWER\n");
        return 2;
    }
    const auto top = parseTapes(argv[1]);
    const auto bottom = parseTapes(argv[2]);
    const auto side = parseTapes(argv[3]);
    // A lift place goes through the same parser as a rod. Its 0 becomes "-" first, since
    // parseTapes refuses numbers below 1; the size check below then allows one tape at most.
    const auto upper = parseTapes(std::string(argv[4]) == "0" ? "-" : argv[4]);
    const auto lower = parseTapes(std::string(argv[5]) == "0" ? "-" : argv[5]);
    if (!top || !bottom || !side || !upper || !lower || upper->size() > 1 || lower->size() > 1) {
        std::fprintf(stderr, "solve_board: not a board\n");
        return 2;
    }
    std::vector<model::TapeId> all = *top;
    for (const auto* part : {&*bottom, &*side, &*upper, &*lower})
        all.insert(all.end(), part->begin(), part->end());
    std::sort(all.begin(), all.end());
    // Once sorted, tape i + 1 must stand at index i. That catches repeats (1,2,2 has 2 where 3
    // belongs) and gaps (1,3 has 3 where 2 belongs), and it keeps N within MaxTapes, because
    // parseTapes bounds each number.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] != static_cast<model::TapeId>(i) + 1) {
            std::fprintf(stderr, "solve_board: the tapes are not 1 … N once each\n");
            return 2;
        }
    }
    model::Board board;
    board.N = static_cast<int>(all.size());
    board.UpperSlot = upper->empty() ? model::NoTape : upper->front();
    board.LowerSlot = lower->empty() ? model::NoTape : lower->front();
    // With five tapes the limits are 3, 5 and 2. Below two tapes the top limit is negative, so
    // even an empty top rod exceeds it and the board is refused.
    if (!fill(board.TopRod, *top, board.N - 2) || !fill(board.BottomRod, *bottom, board.N) ||
        !fill(board.SideRod, *side, 2)) {
        std::fprintf(stderr, "solve_board: a rod holds more tapes than its limit\n");
        return 2;
    }
    const std::vector<model::Command> clicks = test_support::solveBoard(board);
    // An empty list is taken as no solution and ends with status 1, apart from the 2 given for bad
    // input.
    if (clicks.empty()) {
        std::fprintf(stderr, "solve_board: no way to sort this board\n");
        return 1;
    }
    for (const model::Command command : clicks)
        std::printf("%s\n", buttonName(command));
    return 0;
}
