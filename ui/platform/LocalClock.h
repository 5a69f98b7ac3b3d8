#pragma once

#include "ui/widgets/TVrClock.h"

namespace pellora::ui {

// The local time of day from the system clock.
TimeOfDay localTimeOfDay();

}  // namespace pellora::ui
