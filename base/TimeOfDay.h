#pragma once

#include <functional>

namespace pellora::base {

struct TimeOfDay {
    int hours = 0;  // 0 … 23
    int minutes = 0;
    int seconds = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// Where a clock reads the time of day: the system's clock in the program, a fixed time in tests.
using TimeOfDaySource = std::function<TimeOfDay()>;

}  // namespace pellora::base
