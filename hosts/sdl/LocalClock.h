#pragma once

#include "base/TimeOfDay.h"

namespace pellora::ui {

// The local time of day from the system clock.
base::TimeOfDay localTimeOfDay();

}  // namespace pellora::ui
