/*
 * Turns a model command into the form's arrow button for it, so that tests can replay a solver's
 * moves as clicks or watch the button that a key should press.
 */
#pragma once

#include <stdexcept>

#include "model/Commands.h"
#include "ui/form/Pellora1.h"

namespace pellora::ui::test_support {

// The arrow button of a command.
inline const SpeedButton& arrowOf(const TForm1& form, model::Command command) {
    switch (command) {
        case model::Command::UpperRowLeft:
            return form.B1_left;
        case model::Command::UpperRowRight:
            return form.B1_right;
        case model::Command::LowerRowLeft:
            return form.B2_left;
        case model::Command::LowerRowRight:
            return form.B2_right;
        case model::Command::LiftUp:
            return form.B3_up;
        case model::Command::LiftDown:
            return form.B3_down;
    }
    // Reached only by a value that matches none of the cases above.
    throw std::logic_error("unknown command");
}

}  // namespace pellora::ui::test_support
