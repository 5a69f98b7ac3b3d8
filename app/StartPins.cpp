/*
 * Matches one argument against each option's pattern in turn; a repeated option overwrites its
 * earlier pin.
 */
#include "app/StartPins.h"

#include <cstdio>

namespace pellora::app {

bool readPin(const char* argument, StartPins& pins) {
    unsigned long long seed = 0;
    base::TimeOfDay time;
    if (std::sscanf(argument, "--seed=%llu", &seed) == 1) {
        pins.seed = seed;
        return true;
    }
    int dpi = 0;
    if (std::sscanf(argument, "--dpi=%d", &dpi) == 1) {
        pins.dpi = dpi;
        return true;
    }
    // All three fields must convert: "--time=12:30" gives 2, so `pins.time` stays untouched.
    if (std::sscanf(argument, "--time=%d:%d:%d", &time.hours, &time.minutes, &time.seconds) == 3) {
        pins.time = time;
        return true;
    }
    return false;
}

}  // namespace pellora::app
