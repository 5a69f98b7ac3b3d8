/*
 * Maps a move command to its cue's file name, two commands to a name, as views of string literals
 * that stay valid throughout the run.
 */
#include "game/Cues.h"

namespace pellora::game {

std::string_view moveCue(model::Command command) {
    switch (command) {
        case model::Command::UpperRowLeft:
        case model::Command::LowerRowRight:
            return "1.wav";
        case model::Command::UpperRowRight:
        case model::Command::LiftUp:
            return "2.wav";
        case model::Command::LowerRowLeft:
        case model::Command::LiftDown:
            return "3.wav";
    }
    // Reached only by a value outside the cases above.
    return {};
}

}  // namespace pellora::game
