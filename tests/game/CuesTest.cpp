/*
 * Checks the cue name of each arrow command.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "game/Cues.h"

namespace pellora::game {
namespace {

using model::Command;

TEST(Cues, ThreeCuesServeTheSixArrows) {
    // The six commands pair up on three files, so a cue alone does not tell which arrow was
    // clicked.
    const std::vector<std::pair<Command, std::string_view>> cues{
        {Command::UpperRowLeft, "1.wav"},  {Command::LowerRowRight, "1.wav"},
        {Command::UpperRowRight, "2.wav"}, {Command::LiftUp, "2.wav"},
        {Command::LowerRowLeft, "3.wav"},  {Command::LiftDown, "3.wav"}};
    for (const auto& [command, cue] : cues) {
        EXPECT_EQ(moveCue(command), cue);
    }
}

}  // namespace
}  // namespace pellora::game
