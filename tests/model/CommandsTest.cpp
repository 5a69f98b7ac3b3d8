#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/Commands.h"
#include "tests/model/BoardInvariants.h"
#include "tests/model/BoardLayout.h"

namespace pellora::model {
namespace {

using testing::BoardLayout;
using testing::makeBoard;

constexpr Place Upper{PlaceKind::UpperSlot, 0};
constexpr Place Lower{PlaceKind::LowerSlot, 0};
constexpr Place top(int p) {
    return {PlaceKind::TopRod, p};
}
constexpr Place bottom(int p) {
    return {PlaceKind::BottomRod, p};
}
constexpr Place side(int p) {
    return {PlaceKind::SideRod, p};
}

struct CommandCase {
    std::string name;
    BoardLayout before;
    Command command;
    std::optional<Move> move;
    bool charged;
    BoardLayout after{};  // ignored when nothing moves: the board must stay as it was
};

const std::vector<CommandCase>& commandCases() {
    static const std::vector<CommandCase> cases{
        {"B1_left puts the lift tape on TopRod",
         {.top = {2, 4}, .upper = 3, .side = {1}, .bottom = {5}},
         Command::B1_left,
         Move{3, Upper, top(3)},
         true,
         {.top = {2, 4, 3}, .side = {1}, .bottom = {5}}},
        {"B1_left with an empty lift place still charges",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::B1_left,
         std::nullopt,
         true},
        {"B1_left onto a TopRod at its limit",
         {.top = {2, 4, 3}, .upper = 5, .side = {1}},
         Command::B1_left,
         std::nullopt,
         true},
        {"B1_right takes TopRod's lift end",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::B1_right,
         Move{4, top(2), Upper},
         true,
         {.top = {2}, .upper = 4, .side = {1}, .bottom = {3, 5}}},
        {"B1_right into an occupied lift place",
         {.top = {2}, .upper = 4, .side = {1}, .bottom = {3, 5}},
         Command::B1_right,
         std::nullopt,
         true},
        {"B1_right from an empty TopRod",
         {.upper = 2, .lower = 4, .side = {1}, .bottom = {3, 5}},
         Command::B1_right,
         std::nullopt,
         true},
        {"B2_left with an empty lift place takes from SideRod before BottomRod",
         {.n = 6, .top = {2, 4}, .side = {1, 6}, .bottom = {3, 5}},
         Command::B2_left,
         Move{6, side(2), Lower},
         true,
         {.n = 6, .top = {2, 4}, .lower = 6, .side = {1}, .bottom = {3, 5}}},
        {"B2_left with an empty lift place and an empty SideRod moves nothing",
         {.top = {2, 4}, .upper = 1, .bottom = {3, 5}},
         Command::B2_left,
         std::nullopt,
         true},
        {"B2_left with an occupied lift place gives to BottomRod",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::B2_left,
         Move{1, Lower, bottom(3)},
         true,
         {.top = {2, 4}, .bottom = {3, 5, 1}}},
        {"B2_left gives to BottomRod even while SideRod holds tapes",
         {.top = {2}, .lower = 4, .side = {1}, .bottom = {3, 5}},
         Command::B2_left,
         Move{4, Lower, bottom(3)},
         true,
         {.top = {2}, .side = {1}, .bottom = {3, 5, 4}}},
        {"B2_right with an occupied lift place gives to SideRod",
         {.top = {2, 4}, .lower = 3, .side = {1}, .bottom = {5}},
         Command::B2_right,
         Move{3, Lower, side(2)},
         true,
         {.top = {2, 4}, .side = {1, 3}, .bottom = {5}}},
        {"B2_right onto a full SideRod moves nothing although BottomRod has tapes",
         {.top = {2}, .lower = 4, .side = {1, 3}, .bottom = {5}},
         Command::B2_right,
         std::nullopt,
         true},
        {"B2_right with an empty lift place takes BottomRod's lift end",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::B2_right,
         Move{5, bottom(2), Lower},
         true,
         {.top = {2, 4}, .lower = 5, .side = {1}, .bottom = {3}}},
        {"B2_right with an empty lift place and an empty BottomRod",
         {.top = {2, 4}, .upper = 5, .side = {1, 3}},
         Command::B2_right,
         std::nullopt,
         true},
        {"B2_right puts a first tape at SideRod's first position",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::B2_right,
         Move{1, Lower, side(1)},
         true,
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}}},
        {"B3_up lifts the lower tape",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::B3_up,
         Move{1, Lower, Upper},
         true,
         {.top = {2, 4}, .upper = 1, .bottom = {3, 5}}},
        {"B3_up with both lift places occupied does nothing at all",
         {.top = {2}, .upper = 4, .lower = 1, .bottom = {3, 5}},
         Command::B3_up,
         std::nullopt,
         false},
        {"B3_up with both lift places empty does nothing at all",
         {.top = {2, 4}, .side = {1}, .bottom = {3, 5}},
         Command::B3_up,
         std::nullopt,
         false},
        {"B3_down lowers the upper tape",
         {.top = {2}, .upper = 4, .side = {1}, .bottom = {3, 5}},
         Command::B3_down,
         Move{4, Upper, Lower},
         true,
         {.top = {2}, .lower = 4, .side = {1}, .bottom = {3, 5}}},
        {"B3_down with an empty upper place does nothing at all",
         {.top = {2, 4}, .lower = 1, .bottom = {3, 5}},
         Command::B3_down,
         std::nullopt,
         false},
        {"B3_down with both lift places occupied does nothing at all",
         {.top = {2}, .upper = 4, .lower = 1, .bottom = {3, 5}},
         Command::B3_down,
         std::nullopt,
         false},
    };
    return cases;
}

TEST(Commands, EachRuleMovesAtMostOneTapeAndChargesAsItShould) {
    for (const CommandCase& c : commandCases()) {
        SCOPED_TRACE(c.name);
        Board board = makeBoard(c.before);
        ASSERT_EQ(testing::boardFault(board), "");

        const CommandEffect effect = planCommand(board, c.command);
        EXPECT_EQ(effect.move, c.move);
        EXPECT_EQ(effect.chargesClick, c.charged);

        if (effect.move) {
            applyMove(board, *effect.move);
        }
        const Board expected = makeBoard(c.move ? c.after : c.before);
        EXPECT_TRUE(testing::sameBoard(board, expected));
        EXPECT_EQ(testing::boardFault(board), "");
    }
}

// SideRod is a stack seen from the lift: the tape pushed last comes back first.
TEST(Commands, SideRodGivesBackItsLastTapeFirst) {
    Board board = makeBoard({.top = {2, 4}, .lower = 3, .side = {1}, .bottom = {5}});
    const auto run = [&board](Command command) {
        const CommandEffect effect = planCommand(board, command);
        EXPECT_TRUE(effect.move.has_value());
        applyMove(board, *effect.move);
        return *effect.move;
    };
    EXPECT_EQ(run(Command::B2_right), (Move{3, Lower, side(2)}));
    EXPECT_EQ(run(Command::B2_left), (Move{3, side(2), Lower}));
}

TEST(Commands, ThreeCuesServeTheSixArrows) {
    const std::vector<std::pair<Command, std::string_view>> cues{
        {Command::B1_left, "1.wav"}, {Command::B2_right, "1.wav"}, {Command::B1_right, "2.wav"},
        {Command::B3_up, "2.wav"},   {Command::B2_left, "3.wav"},  {Command::B3_down, "3.wav"}};
    for (const auto& [command, cue] : cues) {
        EXPECT_EQ(cueFileName(command), cue);
    }
}

}  // namespace
}  // namespace pellora::model
