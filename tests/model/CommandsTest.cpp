/*
 * Checks the rules for moving tapes between the rods and the lift, mostly through a table of
 * boards before and after a single command. Each case builds a board with makeBoard, asks
 * planCommand for an effect, compares the move and the click charge with the table, and carries
 * the move out with applyMove. The resulting board must match the expected layout and still pass
 * boardFault. A last test runs two commands in a row on the same board.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/Commands.h"
#include "tests/model/BoardInvariants.h"
#include "tests/model/BoardLayout.h"

namespace pellora::model {
namespace {

using test_support::BoardLayout;
using test_support::makeBoard;

// A lift place has no positions, so its Place carries 0. Moves are compared whole, so this number
// has to match what planCommand returns.
constexpr Place Upper{PlaceKind::UpperSlot, 0};
constexpr Place Lower{PlaceKind::LowerSlot, 0};
// Rod positions count from 1, and the lift end is the position equal to the rod's count. With two
// tapes on TopRod, the next one lands on top(3), and one taken away comes from top(2).
constexpr Place top(int p) {
    return {PlaceKind::TopRod, p};
}
constexpr Place bottom(int p) {
    return {PlaceKind::BottomRod, p};
}
constexpr Place side(int p) {
    return {PlaceKind::SideRod, p};
}

// The move and the charge are separate expectations because a command can cost a click without
// moving anything.
struct CommandCase {
    std::string name;
    BoardLayout before;
    Command command;
    std::optional<Move> move;
    // In the table the four row commands charge even when blocked, while LiftUp and LiftDown
    // charge only when a tape moves.
    bool charged;
    BoardLayout after{};  // ignored when nothing moves: the board must stay as it was
};

// Fields left out keep their defaults, so n is 5 unless given and unnamed rods and lift places are
// empty. The limits set by makeBoard produce the blocked cases: with n = 5 TopRod takes 5 - 2 = 3
// tapes, so {2, 4, 3} is full, and SideRod is full at 2.
const std::vector<CommandCase>& commandCases() {
    static const std::vector<CommandCase> cases{
        {"UpperRowLeft puts the lift tape on TopRod",
         {.top = {2, 4}, .upper = 3, .side = {1}, .bottom = {5}},
         Command::UpperRowLeft,
         Move{3, Upper, top(3)},
         true,
         {.top = {2, 4, 3}, .side = {1}, .bottom = {5}}},
        {"UpperRowLeft with an empty lift place still charges",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::UpperRowLeft,
         std::nullopt,
         true},
        {"UpperRowLeft onto a TopRod at its limit",
         {.top = {2, 4, 3}, .upper = 5, .side = {1}},
         Command::UpperRowLeft,
         std::nullopt,
         true},
        {"UpperRowRight takes TopRod's lift end",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::UpperRowRight,
         Move{4, top(2), Upper},
         true,
         {.top = {2}, .upper = 4, .side = {1}, .bottom = {3, 5}}},
        {"UpperRowRight into an occupied lift place",
         {.top = {2}, .upper = 4, .side = {1}, .bottom = {3, 5}},
         Command::UpperRowRight,
         std::nullopt,
         true},
        {"UpperRowRight from an empty TopRod",
         {.upper = 2, .lower = 4, .side = {1}, .bottom = {3, 5}},
         Command::UpperRowRight,
         std::nullopt,
         true},
        {"LowerRowLeft with an empty lift place takes from SideRod before BottomRod",
         {.n = 6, .top = {2, 4}, .side = {1, 6}, .bottom = {3, 5}},
         Command::LowerRowLeft,
         Move{6, side(2), Lower},
         true,
         {.n = 6, .top = {2, 4}, .lower = 6, .side = {1}, .bottom = {3, 5}}},
        {"LowerRowLeft with an empty lift place and an empty SideRod moves nothing",
         {.top = {2, 4}, .upper = 1, .bottom = {3, 5}},
         Command::LowerRowLeft,
         std::nullopt,
         true},
        {"LowerRowLeft with an occupied lift place gives to BottomRod",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::LowerRowLeft,
         Move{1, Lower, bottom(3)},
         true,
         {.top = {2, 4}, .bottom = {3, 5, 1}}},
        {"LowerRowLeft gives to BottomRod even while SideRod holds tapes",
         {.top = {2}, .lower = 4, .side = {1}, .bottom = {3, 5}},
         Command::LowerRowLeft,
         Move{4, Lower, bottom(3)},
         true,
         {.top = {2}, .side = {1}, .bottom = {3, 5, 4}}},
        {"LowerRowRight with an occupied lift place gives to SideRod",
         {.top = {2, 4}, .lower = 3, .side = {1}, .bottom = {5}},
         Command::LowerRowRight,
         Move{3, Lower, side(2)},
         true,
         {.top = {2, 4}, .side = {1, 3}, .bottom = {5}}},
        {"LowerRowRight onto a full SideRod moves nothing although BottomRod has tapes",
         {.top = {2}, .lower = 4, .side = {1, 3}, .bottom = {5}},
         Command::LowerRowRight,
         std::nullopt,
         true},
        {"LowerRowRight with an empty lift place takes BottomRod's lift end",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::LowerRowRight,
         Move{5, bottom(2), Lower},
         true,
         {.top = {2, 4}, .lower = 5, .side = {1}, .bottom = {3}}},
        {"LowerRowRight with an empty lift place and an empty BottomRod",
         {.top = {2, 4}, .upper = 5, .side = {1, 3}},
         Command::LowerRowRight,
         std::nullopt,
         true},
        {"LowerRowRight puts a first tape at SideRod's first position",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::LowerRowRight,
         Move{1, Lower, side(1)},
         true,
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}}},
        {"LiftUp lifts the lower tape",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::LiftUp,
         Move{1, Lower, Upper},
         true,
         {.top = {2, 4}, .upper = 1, .bottom = {3, 5}}},
        {"LiftUp with both lift places occupied does nothing at all",
         {.top = {2}, .upper = 4, .lower = 1, .bottom = {3, 5}},
         Command::LiftUp,
         std::nullopt,
         false},
        {"LiftUp with both lift places empty does nothing at all",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::LiftUp,
         std::nullopt,
         false},
        {"LiftDown lowers the upper tape",
         {.top = {2}, .upper = 4, .side = {1}, .bottom = {3, 5}},
         Command::LiftDown,
         Move{4, Upper, Lower},
         true,
         {.top = {2}, .lower = 4, .side = {1}, .bottom = {3, 5}}},
        {"LiftDown with an empty upper place does nothing at all",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::LiftDown,
         std::nullopt,
         false},
        {"LiftDown with both lift places occupied does nothing at all",
         {.top = {2}, .upper = 4, .lower = 1, .bottom = {3, 5}},
         Command::LiftDown,
         std::nullopt,
         false},
    };
    return cases;
}

TEST(Commands, EachRuleMovesAtMostOneTapeAndChargesAsItShould) {
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        Board board = makeBoard(c.before);
        // A mistyped starting layout stops the test here, before it can look like a broken rule.
        ASSERT_EQ(test_support::boardFault(board), "");

        const CommandEffect effect = planCommand(board, c.command);
        EXPECT_EQ(effect.move, c.move);
        EXPECT_EQ(effect.chargesClick, c.charged);

        // The planned move is applied, not the table's, so planning and applying are tested
        // together.
        if (effect.move) {
            applyMove(board, *effect.move);
        }
        // The table's move picks the layout. A case that expects none is compared with its
        // starting board, which also shows that planning alone changed nothing.
        const Board expected = makeBoard(c.move ? c.after : c.before);
        EXPECT_TRUE(test_support::sameBoard(board, expected));
        EXPECT_EQ(test_support::boardFault(board), "");
    }
}

// SideRod is a stack seen from the lift: the tape pushed last comes back first.
TEST(Commands, SideRodGivesBackItsLastTapeFirst) {
    // Tape 1 is already on SideRod, so taking from the wrong end would bring back 1 instead of 3.
    Board board = makeBoard({.top = {2, 4}, .lower = 3, .side = {1}, .bottom = {5}});
    // Works on the captured board, so each call starts from what the previous one left.
    const auto run = [&board](Command command) {
        const CommandEffect effect = planCommand(board, command);
        EXPECT_TRUE(effect.move.has_value());
        applyMove(board, *effect.move);
        return *effect.move;
    };
    // The order matters: this call empties the lower lift place, and only then does LowerRowLeft
    // take from SideRod. Run first, LowerRowLeft would give tape 3 to BottomRod.
    EXPECT_EQ(run(Command::LowerRowRight), (Move{3, Lower, side(2)}));
    EXPECT_EQ(run(Command::LowerRowLeft), (Move{3, side(2), Lower}));
}

}  // namespace
}  // namespace pellora::model
