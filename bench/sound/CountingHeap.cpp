/*
 * Keeps a running total of heap bytes and its highest value, by replacing global new and delete
 * and, once countSdlAllocations has run, SDL's allocators. Sizes come from malloc_usable_size, so
 * a block can count for more than was asked. Direct malloc calls elsewhere are left out.
 */
#include "bench/sound/CountingHeap.h"

#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace pellora::bench {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void countIn(void* block) {
    if (block == nullptr)
        return;
    const std::size_t now = held += ::malloc_usable_size(block);
    std::size_t seen = peak.load();
    // A failed exchange reloads seen, so the loop ends once this total or another thread's higher
    // one is stored.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void countOut(void* block) {
    if (block != nullptr)
        held -= ::malloc_usable_size(block);
}

void* countedMalloc(std::size_t size) {
    void* const block = std::malloc(size);
    countIn(block);
    return block;
}

void* SDLCALL sdlMalloc(std::size_t size) {
    return countedMalloc(size);
}

void* SDLCALL sdlCalloc(std::size_t count, std::size_t size) {
    void* const block = std::calloc(count, size);
    countIn(block);
    return block;
}

void* SDLCALL sdlRealloc(void* block, std::size_t size) {
    // Measured before realloc, which may free the block; when realloc fails, the old block
    // survives and is counted back in.
    countOut(block);
    void* const moved = std::realloc(block, size);
    countIn(moved != nullptr ? moved : block);
    return moved;
}

void SDLCALL sdlFree(void* block) {
    countOut(block);
    std::free(block);
}

}  // namespace

void countSdlAllocations() {
    // Must run before SDL allocates: freeing an earlier block would subtract bytes never added.
    SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
}

std::size_t heapBytesHeld() {
    return held.load();
}

void resetHeapPeak() {
    peak.store(held.load());
}

std::size_t heapPeakBytes() {
    return peak.load();
}

}  // namespace pellora::bench

void* operator new(std::size_t size) {
    if (void* const block = pellora::bench::countedMalloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    pellora::bench::countOut(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
