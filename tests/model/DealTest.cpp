/*
 * Checks putRandomTapes, which shuffles tapes 1 to N by eight exchanges and lays them out by
 * position: the first on SideRod, the even positions on TopRod and the remaining odd ones on
 * BottomRod. ScriptedRandom supplies chosen draws and records the ranges asked for, so a deal can
 * be worked out by hand, while SeededRandom runs many deals to test soundness. The tape count is
 * read from the board, so N must be set before the call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/Deal.h"
#include "model/SeededRandom.h"
#include "tests/model/BoardInvariants.h"
#include "tests/model/BoardLayout.h"
#include "tests/model/ScriptedRandom.h"

namespace pellora::model {
namespace {

using test_support::BoardLayout;
using test_support::makeBoard;
using test_support::ScriptedRandom;
using test_support::tapesOn;

// The board comes in by value with an empty default, so a test can also deal over a copy of a used
// one.
Board dealt(int n, RandomSource& random, Board board = {}) {
    board.N = n;
    putRandomTapes(board, random);
    return board;
}

TEST(ClickAllowance, TableAndCountsNoLevelDeals) {
    // Counts 4 and 15 lie just outside those dealt. They give 0 here, whereas putRandomTapes
    // throws for them.
    const std::vector<std::pair<int, int>> cases{{4, 0},    {5, 50},   {6, 60},   {7, 70},
                                                 {8, 80},   {9, 90},   {10, 100}, {11, 115},
                                                 {12, 125}, {13, 140}, {14, 150}, {15, 0}};
    for (const auto& [n, clicks] : cases) {
        EXPECT_EQ(clickAllowance(n), clicks) << "n = " << n;
    }
}

// A source that always yields 0 swaps a[1] with a[h + 1] eight times over: the order survives.
TEST(Deal, AlwaysZeroLeavesTheTapesInOrderForEveryCount) {
    for (int n = MinTapes; n <= MaxTapes; ++n) {
        ScriptedRandom zero;
        const Board board = dealt(n, zero);
        std::vector<TapeId> evens;
        std::vector<TapeId> odds;
        // Tape 1 stays in first position and goes to SideRod, so the split starts at 2.
        for (int k = 2; k <= n; ++k) {
            (k % 2 == 0 ? evens : odds).push_back(k);
        }
        EXPECT_EQ(tapesOn(board.SideRod), std::vector<TapeId>{1}) << n;
        EXPECT_EQ(tapesOn(board.TopRod), evens) << n;
        EXPECT_EQ(tapesOn(board.BottomRod), odds) << n;
        EXPECT_EQ(board.TopRod.limit, n - 2);
        EXPECT_EQ(board.BottomRod.limit, n);
        EXPECT_EQ(board.SideRod.limit, 2);
        EXPECT_EQ(board.UpperSlot, NoTape);
        EXPECT_EQ(board.LowerSlot, NoTape);
        EXPECT_EQ(test_support::boardFault(board), "");
    }
}

TEST(Deal, EightExchangesEachDrawFromTheFirstPartThenTheSecond) {
    struct Case {
        int n;
        int h;
    };
    // In each row h is n / 2 + 1 in whole numbers: n = 6 splits into 4 and 2, so the ranges asked
    // for are 4, 2 repeated eight times.
    for (const Case c : std::vector<Case>{{5, 3}, {6, 4}, {7, 4}, {9, 5}, {13, 7}, {14, 8}}) {
        ScriptedRandom zero;
        dealt(c.n, zero);
        std::vector<int> expected;
        for (int e = 0; e < 8; ++e) {
            expected.push_back(c.h);
            expected.push_back(c.n - c.h);
        }
        EXPECT_EQ(zero.ranges, expected) << "n = " << c.n;
    }
}

TEST(Deal, ScriptedDrawsGiveTheWorkedDeals) {
    struct Case {
        int n;
        std::vector<int> draws;  // i-draw, j-draw, … ; the last value repeats
        std::vector<TapeId> side, top, bottom;
    };
    // A pair (i, j) swaps a[1 + i] with a[h + 1 + j]. For n = 5, h is 3: (2, 1) turns 1 2 3 4 5
    // into 1 2 5 4 3, and the seven (0, 0) swaps leave 4 2 5 1 3. Position 1 goes to SideRod, 2
    // and 4 to TopRod, 3 and 5 to BottomRod.
    const std::vector<Case> cases{
        // (2,1) swaps a3 and a5; then seven (0,0) swap a1 and a4 an odd number of times.
        {5, {2, 1, 0}, {4}, {2, 1}, {5, 3}},
        // (0,0) swaps a1 and a9; then seven (7,5) swap a8 and a14 an odd number of times.
        {14,
         {0, 0, 7, 5, 7, 5, 7, 5, 7, 5, 7, 5, 7, 5, 7, 5},
         {9},
         {2, 4, 6, 14, 10, 12, 8},
         {3, 5, 7, 1, 11, 13}},
        // Five (1,0) exchanges then three (0,1): the runs are independent draws.
        {6, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}, {6}, {5, 4, 1}, {3, 2}},
    };
    for (const Case& c : cases) {
        ScriptedRandom scripted(c.draws);
        const Board board = dealt(c.n, scripted);
        EXPECT_EQ(tapesOn(board.SideRod), c.side) << "n = " << c.n;
        EXPECT_EQ(tapesOn(board.TopRod), c.top) << "n = " << c.n;
        EXPECT_EQ(tapesOn(board.BottomRod), c.bottom) << "n = " << c.n;
    }
}

TEST(Deal, ReplacesAPreviousGameEntirely) {
    const Board previous = makeBoard(BoardLayout{.n = 14,
                                                 .top = {14, 13, 12, 11, 10, 9, 8, 7},
                                                 .upper = 6,
                                                 .lower = 5,
                                                 .side = {4, 3},
                                                 .bottom = {2, 1}});
    ScriptedRandom zero;
    const Board board = dealt(5, zero, previous);
    // boardFault also finds old tapes left above a rod's count, which tapesOn would not show.
    EXPECT_EQ(test_support::boardFault(board), "");
    EXPECT_EQ(board.UpperSlot, NoTape);
    EXPECT_EQ(board.LowerSlot, NoTape);
    EXPECT_EQ(tapesOn(board.TopRod), (std::vector<TapeId>{2, 4}));
}

TEST(Deal, EverySeededDealIsSound) {
    SeededRandom random(2024);
    for (int round = 0; round < 300; ++round) {
        for (int n = MinTapes; n <= MaxTapes; ++n) {
            const Board board = dealt(n, random);
            ASSERT_EQ(test_support::boardFault(board), "") << "n = " << n << ", round " << round;
            // The three shares add up to n: 1 + 2 + 2 for 5 tapes, 1 + 7 + 6 for 14.
            ASSERT_EQ(board.SideRod.count, 1);
            ASSERT_EQ(board.TopRod.count, n / 2);
            ASSERT_EQ(board.BottomRod.count, (n - 1) / 2);
        }
    }
}

TEST(Deal, RefusesATapeCountNoLevelHas) {
    ScriptedRandom zero;
    for (const int n : {0, 4, 15}) {
        Board board;
        board.N = n;
        EXPECT_THROW(putRandomTapes(board, zero), std::out_of_range) << n;
    }
}

}  // namespace
}  // namespace pellora::model
