#include "game/ErrorText.h"

#include <cstdio>
#include <new>

namespace pellora::game {

std::string errorMessage(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return "Out of memory";
    return error.what();
}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Compared as bytes 0 … 255: a letter of the upper half counts as above ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string applicationErrorText(std::string_view className, std::string_view moduleName,
                                 std::uintptr_t address, std::string_view message) {
    char hexAddress[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(hexAddress, sizeof hexAddress, "%0*llX", static_cast<int>(2 * sizeof address),
                  static_cast<unsigned long long>(address));
    std::string text = "Exception ";
    text.append(className).append(" in module ").append(moduleName);
    text.append(" at ").append(hexAddress).append(".\n").append(message);
    // Unlike the error box, any message not ending in a full stop gets one here.
    if (!message.ends_with('.'))
        text += '.';
    return text;
}

}  // namespace pellora::game
