/*
 * Replays a command as a click on its arrow button by calling the matching GameFlow handler, so a
 * list of commands can be played as a player would.
 */
#pragma once

#include "game/GameFlow.h"
#include "model/Commands.h"

namespace pellora::game::testing {

// Clicks the arrow button of `command`.
inline void click(GameFlow& flow, model::Command command) {
    // A value outside the six commands matches no case and clicks nothing.
    switch (command) {
        case model::Command::UpperRowLeft:
            flow.B1_leftClick();
            break;
        case model::Command::UpperRowRight:
            flow.B1_rightClick();
            break;
        case model::Command::LowerRowLeft:
            flow.B2_leftClick();
            break;
        case model::Command::LowerRowRight:
            flow.B2_rightClick();
            break;
        case model::Command::LiftUp:
            flow.B3_upClick();
            break;
        case model::Command::LiftDown:
            flow.B3_downClick();
            break;
    }
}

}  // namespace pellora::game::testing
