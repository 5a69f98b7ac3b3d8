/*
 * Reads the page address's query through JavaScript and lets it pin the clock.
 */
#include "hosts/page/PageQuery.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "hosts/sdl/LocalClock.h"

// The value as a string the caller frees; null when the query has no such parameter.
EM_JS(char*, queryValueCopy, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null)
        return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});

namespace pellora::ui {

std::optional<std::string> pageQueryValue(const char* name) {
    // The copy comes from the module's malloc, so free must release it. A parameter present but
    // empty still gives a string, not null.
    const std::unique_ptr<char, decltype(&std::free)> value(queryValueCopy(name), &std::free);
    if (!value)
        return std::nullopt;
    return std::string(value.get());
}

base::TimeOfDay pageTimeOfDay() {
    if (const auto pinned = pageQueryValue("time")) {
        base::TimeOfDay time;
        // All three numbers must be read: "12:34" yields two, so the local time is used.
        if (std::sscanf(pinned->c_str(), "%d:%d:%d", &time.hours, &time.minutes, &time.seconds) == 3)
            return time;
    }
    return localTimeOfDay();
}

}  // namespace pellora::ui
