#include "hosts/sdl/LocalClock.h"

#include <algorithm>
#include <ctime>

namespace pellora::ui {

base::TimeOfDay localTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {};
    // A leap second reads as the last second of its minute: the display has no 60.
    return {local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)};
}

}  // namespace pellora::ui
