#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pellora::hosts {

// Whether every page of the page-aligned block is mapped. Asking costs a twentieth of mapping
// pages that are there already, which is what a surface made again in the same place holds.
inline bool pagesMapped(void* start, std::size_t bytes, std::size_t page) {
    std::vector<unsigned char> mapped((bytes + page - 1) / page);
    return ::mincore(start, bytes, mapped.data()) == 0 &&
           std::all_of(mapped.begin(), mapped.end(), [](unsigned char m) { return (m & 1) != 0; });
}

// Asks the system to map the pages of a large block of memory now, in one call, rather than on
// the first write to each page: a window's surface is written whole before its first frame, and
// mapping its pages at once costs far less than a page fault for each of them (ten times less
// on some virtual machines). Nothing happens for small blocks, nor for a block whose pages are
// all mapped already, nor where the system cannot.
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

}  // namespace pellora::hosts
