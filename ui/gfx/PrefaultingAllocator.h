#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace pellora::ui {

// Whether every page of the page-aligned block is mapped. Asking costs a twentieth of mapping
// pages that are there already, which is what a block the allocator hands out again holds.
inline bool pagesMapped(void* start, std::size_t bytes, std::size_t page) {
    std::vector<unsigned char> mapped((bytes + page - 1) / page);
    return ::mincore(start, bytes, mapped.data()) == 0 &&
           std::all_of(mapped.begin(), mapped.end(), [](unsigned char m) { return (m & 1) != 0; });
}

// Asks the system to map the pages of a large block of memory now, in one call, rather than on
// the first write to each page. Nothing happens for small blocks, nor for a block whose pages
// are all mapped already, nor where the system cannot.
inline void prefaultPages(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Below this, the few page faults cost less than the call.
    constexpr std::size_t WorthIt = 64 * 1024;
    if (bytes < WorthIt)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (first + page - 1) & ~(page - 1);
    const std::uintptr_t end = (first + bytes) & ~(page - 1);
    // Only whole pages inside the block; a refusal (an older kernel) leaves the faults to come.
    if (end > begin && !pagesMapped(reinterpret_cast<void*>(begin), end - begin, page))
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

// Hands out memory as std::allocator does, with the pages of a large block mapped at once. A
// bitmap is written whole as soon as it is made, and mapping its pages in one call costs far
// less than a page fault for each of them (ten times less on some virtual machines), which
// shows in the start-up, when the window's canvas and its pictures are all new.
template <typename T>
struct PrefaultingAllocator {
    using value_type = T;

    PrefaultingAllocator() = default;
    template <typename U>
    PrefaultingAllocator(const PrefaultingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        T* block = std::allocator<T>().allocate(n);
        prefaultPages(block, n * sizeof(T));
        return block;
    }
    void deallocate(T* block, std::size_t n) noexcept { std::allocator<T>().deallocate(block, n); }
    // An element made without a value is left unset, as `new T` leaves it: a bitmap about to be
    // written whole is not filled first.
    template <typename U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const PrefaultingAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace pellora::ui
