#pragma once

#include <functional>
#include <string>

#include "game/Errors.h"

namespace pellora::game::test_support {

// What `action` raised, as "EInOutError 5: File access denied" or "EConvertError: …"; empty
// when it raised nothing.
inline std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EInOutError& error) {
        return "EInOutError " + std::to_string(error.code()) + ": " + error.message();
    } catch (const Exception& error) {
        return error.className() + ": " + error.message();
    }
    return {};
}

}  // namespace pellora::game::test_support
