#pragma once

#include <utility>

namespace pellora::ui {

// Stores `value` in `field` and tells whether that changed anything, so that a property setter
// repaints only on a real change.
template <class T>
bool assignIfChanged(T& field, T value) {
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

}  // namespace pellora::ui
