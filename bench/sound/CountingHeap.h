#pragma once

#include <cstddef>

namespace pellora::bench {

// Counts the heap bytes the program holds, taken through operator new and through SDL's
// allocator alike, and the most it has held since the last reset. Linking this file replaces
// the global operator new and delete.

// Routes SDL's allocations through the count; call before SDL allocates anything.
void countSdlAllocations();
std::size_t heapBytesHeld();
// Starts a new peak from what is held now.
void resetHeapPeak();
std::size_t heapPeakBytes();

}  // namespace pellora::bench
