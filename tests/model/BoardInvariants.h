/*
 * Judges a Board by counting where each tape lies. checkRod validates one rod and adds its tapes
 * to a shared tally; boardFault runs it over the three rods, adds the two lift places, and then
 * wants a count of exactly one for each tape. A tape number is range-checked before it is used as
 * an index into the tally.
 */
#pragma once

#include <array>
#include <string>

#include "model/Board.h"

namespace pellora::model::test_support {

namespace detail {

template <int Storage>
std::string checkRod(const char* name, const Rod<Storage>& rod, int n,
                     std::array<int, MaxTapes + 1>& seen) {
    if (rod.count < 0 || rod.count > rod.limit || rod.limit > Storage) {
        return std::string(name) + ": count " + std::to_string(rod.count) + ", limit " +
               std::to_string(rod.limit);
    }
    for (int p = 1; p <= Storage; ++p) {
        const TapeId tape = rod.items[p];
        if (p > rod.count) {
            if (tape != NoTape) {
                return std::string(name) + ": tape above count at " + std::to_string(p);
            }
        } else if (tape < 1 || tape > n) {
            return std::string(name) + ": tape " + std::to_string(tape) + " not in play";
        } else {
            ++seen[tape];
        }
    }
    return {};
}

}  // namespace detail

// Empty when the board is sound: every tape 1 … N in exactly one place, every rod within
// 0 ≤ count ≤ limit ≤ storage, nothing above N and nothing stored above a rod's count;
// otherwise the first fault found.
inline std::string boardFault(const Board& board) {
    const int n = board.N;
    // N bounds the indexes into seen, so it is checked before any tape is counted.
    if (n < MinTapes || n > MaxTapes) {
        return "N is " + std::to_string(n);
    }
    std::array<int, MaxTapes + 1> seen{};
    // All three rods are checked while the list is built, before the loop looks at the first
    // result.
    for (const std::string& fault : {detail::checkRod("TopRod", board.TopRod, n, seen),
                                     detail::checkRod("BottomRod", board.BottomRod, n, seen),
                                     detail::checkRod("SideRod", board.SideRod, n, seen)}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    for (const TapeId slot : {board.UpperSlot, board.LowerSlot}) {
        if (slot < 0 || slot > n) {
            return "lift holds tape " + std::to_string(slot);
        }
        if (slot != NoTape) {
            ++seen[slot];
        }
    }
    for (int tape = 1; tape <= n; ++tape) {
        // A lost tape counts 0 and a duplicate 2 or more: tape 3 on TopRod and also in UpperSlot
        // gives "tape 3 found 2 times".
        if (seen[tape] != 1) {
            return "tape " + std::to_string(tape) + " found " + std::to_string(seen[tape]) +
                   " times";
        }
    }
    return {};
}

}  // namespace pellora::model::test_support
