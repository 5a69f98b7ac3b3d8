#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace pellora::ui {

// Hands out memory as std::allocator does, but an element made without a value is left unset,
// as `new T` leaves it: a bitmap about to be written whole is not filled first, which would cost
// a pass over all its memory.
template <typename T>
struct UnsetElementsAllocator : std::allocator<T> {
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = UnsetElementsAllocator<U>;
    };

    UnsetElementsAllocator() = default;
    template <typename U>
    UnsetElementsAllocator(const UnsetElementsAllocator<U>&) noexcept {}

    template <typename U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

}  // namespace pellora::ui
