#pragma once

#include <cstdint>
#include <optional>

#include "base/TimeOfDay.h"

namespace pellora::app {

// What a start may pin so that the game shows the same picture at every run, as tests need: the
// clock value that seeds the deal, the time of day on the clock and the screen density the
// layout is fitted to. Unpinned, each comes from the system.
struct StartPins {
    std::optional<std::uint64_t> seed;
    std::optional<base::TimeOfDay> time;
    std::optional<int> dpi;
};

// Takes a command-line argument "--seed=N", "--time=HH:MM:SS" or "--dpi=N" into `pins`; false
// for any other argument.
bool readPin(const char* argument, StartPins& pins);

}  // namespace pellora::app
