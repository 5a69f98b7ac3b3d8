/*
 * Checks the test for a won board and the score for winning against tables of cases. A failed
 * expectation prints its case and lets the loop go on, so one run shows every wrong row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Outcome.h"
#include "tests/model/BoardLayout.h"

namespace pellora::model {
namespace {

using test_support::BoardLayout;
using test_support::makeBoard;

TEST(Outcome, WonOnlyWhenBottomRodHoldsEveryTapeInOrder) {
    struct Case {
        std::string name;
        BoardLayout layout;
        bool won;
    };
    // In the last four cases all five tapes are on the board, but one is out of place or the order
    // is wrong: {1, 2, 4, 3, 5} fills the bottom rod and still does not win.
    const std::vector<Case> cases{
        {"sorted", {.n = 5, .bottom = {1, 2, 3, 4, 5}}, true},
        {"sorted at fourteen",
         {.n = 14, .bottom = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
         true},
        {"last tape still in the lift", {.n = 5, .lower = 5, .bottom = {1, 2, 3, 4}}, false},
        {"two tapes swapped", {.n = 5, .bottom = {1, 2, 4, 3, 5}}, false},
        {"reversed", {.n = 5, .bottom = {5, 4, 3, 2, 1}}, false},
        {"the deal", {.n = 5, .top = {2, 4}, .side = {1}, .bottom = {3, 5}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWon(makeBoard(c.layout)), c.won) << c.name;
    }
}

TEST(Outcome, ScoreGrowsWithTheLevelAndTheClicksLeft) {
    struct Case {
        int level;
        int clicksLeft;
        std::int64_t score;
    };
    const std::vector<Case> cases{
        {1, 40, 3340}, {1, 0, 20},       {3, 20, 1360},
        {5, 30, 3830}, {10, 100, 42100}, {10, 150, 77150},  // the most a game can give
    };
    for (const Case& c : cases) {
        // The level goes in as level + 4, so level 1 passes 5 and level 10 passes 14, the two
        // sizes of the sorted boards above.
        EXPECT_EQ(winScore(c.level + 4, c.clicksLeft), c.score)
            << "level " << c.level << ", " << c.clicksLeft << " clicks left";
    }
}

}  // namespace
}  // namespace pellora::model
