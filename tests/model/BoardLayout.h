#pragma once

#include <vector>

#include "model/Board.h"

namespace pellora::model::test_support {

// A board written as what is on each rod (left to right, as the rod's items run from 1) and in
// each lift place, with the limits a deal for n tapes sets.
struct BoardLayout {
    int n = 5;
    std::vector<TapeId> top{};
    TapeId upper = NoTape;
    TapeId lower = NoTape;
    std::vector<TapeId> side{};
    std::vector<TapeId> bottom{};
};

template <int Storage>
void fill(Rod<Storage>& rod, const std::vector<TapeId>& tapes, int limit) {
    rod = {};
    rod.limit = limit;
    for (const TapeId tape : tapes) {
        rod.push(tape);
    }
}

inline Board makeBoard(const BoardLayout& layout) {
    Board board;
    board.N = layout.n;
    fill(board.TopRod, layout.top, layout.n - 2);
    fill(board.BottomRod, layout.bottom, layout.n);
    fill(board.SideRod, layout.side, 2);
    board.UpperSlot = layout.upper;
    board.LowerSlot = layout.lower;
    return board;
}

template <int Storage>
std::vector<TapeId> tapesOn(const Rod<Storage>& rod) {
    return {rod.items.begin() + 1, rod.items.begin() + 1 + rod.count};
}

// Boards compare by what a player could see and by the limits the rules use.
inline bool sameBoard(const Board& a, const Board& b) {
    return a.N == b.N && a.UpperSlot == b.UpperSlot && a.LowerSlot == b.LowerSlot &&
           a.TopRod.items == b.TopRod.items && a.TopRod.count == b.TopRod.count &&
           a.TopRod.limit == b.TopRod.limit && a.BottomRod.items == b.BottomRod.items &&
           a.BottomRod.count == b.BottomRod.count && a.BottomRod.limit == b.BottomRod.limit &&
           a.SideRod.items == b.SideRod.items && a.SideRod.count == b.SideRod.count &&
           a.SideRod.limit == b.SideRod.limit;
}

}  // namespace pellora::model::test_support
