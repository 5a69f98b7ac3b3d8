#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace pellora::game {

// The message the program shows for an error: the error's own text, except for the C++
// runtime's allocation failure, whose text ("std::bad_alloc") is no message for a player.
std::string errorMessage(const std::exception& error);

// The error box's text: a full stop is added when the message is not empty and its last
// character has a higher code than ".", so "Disk full" ends in one while "…(.bmp)",
// "CONGRATULATIONS!!!" and a quoted text are left as they are.
std::string errorBoxText(std::string_view message);

// The box for an error that escapes before the event loop runs:
// "Exception <class> in module <module> at <address>." and on a second line the message,
// ending in a full stop.
std::string applicationErrorText(std::string_view className, std::string_view moduleName,
                                 std::uintptr_t address, std::string_view message);

}  // namespace pellora::game
