#pragma once

#include <optional>
#include <string>

#include "base/TimeOfDay.h"

namespace pellora::ui {

// The value of `name` in the page address's query ("?seed=7&time=12:34:56"); nothing when the
// address has no such parameter. The query is to the page what the command line is to a program.
std::optional<std::string> pageQueryValue(const char* name);

// The clock's time of day: the query's "time" (HH:MM:SS) where the address pins one, so that a
// test sees the same picture at every load; the local time otherwise.
base::TimeOfDay pageTimeOfDay();

}  // namespace pellora::ui
