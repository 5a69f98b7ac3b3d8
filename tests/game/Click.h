#pragma once

#include "game/GameFlow.h"
#include "model/Commands.h"

namespace pellora::game::testing {

// Clicks the arrow button of `command`.
inline void click(GameFlow& flow, model::Command command) {
    switch (command) {
        case model::Command::B1_left:
            flow.B1_leftClick();
            break;
        case model::Command::B1_right:
            flow.B1_rightClick();
            break;
        case model::Command::B2_left:
            flow.B2_leftClick();
            break;
        case model::Command::B2_right:
            flow.B2_rightClick();
            break;
        case model::Command::B3_up:
            flow.B3_upClick();
            break;
        case model::Command::B3_down:
            flow.B3_downClick();
            break;
    }
}

}  // namespace pellora::game::testing
