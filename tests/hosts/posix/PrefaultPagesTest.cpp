/*
 * Checks prefaultPages through pagesMapped: a fresh block goes from not mapped to mapped, and does
 * so again after losing one page. Skipped where the kernel refuses MADV_POPULATE_WRITE.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

#include "hosts/posix/PrefaultPages.h"

namespace pellora::hosts {
namespace {

// Fresh anonymous memory of `bytes`, unmapped again at the end.
class FreshMemory {
  public:
    explicit FreshMemory(std::size_t bytes)
        : bytes_(bytes),
          start_(
              ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    ~FreshMemory() {
        // mmap reports failure as MAP_FAILED, not null. The constructor lets it through, so a test
        // must check start() before using the memory.
        if (start_ != MAP_FAILED)
            ::munmap(start_, bytes_);
    }
    FreshMemory(const FreshMemory&) = delete;
    FreshMemory& operator=(const FreshMemory&) = delete;
    void* start() const { return start_; }

  private:
    std::size_t bytes_;
    void* start_;
};

TEST(PrefaultPages, ABlockIsMappedAtOnceUnlessItsPagesAreThereAlready) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t bytes = 64 * page;
    // The probe has a mapping of its own, so trying the call leaves the block under test
    // untouched.
    FreshMemory probe(page);
    ASSERT_NE(probe.start(), MAP_FAILED);
    if (::madvise(probe.start(), page, MADV_POPULATE_WRITE) != 0)
        GTEST_SKIP() << "the system cannot map pages in advance";

    FreshMemory fresh(bytes);
    ASSERT_NE(fresh.start(), MAP_FAILED);
    EXPECT_FALSE(pagesMapped(fresh.start(), bytes, page));
    prefaultPages(fresh.start(), bytes);
    EXPECT_TRUE(pagesMapped(fresh.start(), bytes, page));

    // One page given back is enough for the block to be mapped again.
    ASSERT_EQ(::madvise(static_cast<char*>(fresh.start()) + 5 * page, page, MADV_DONTNEED), 0);
    // Only page 5 of the 64 was dropped, so pagesMapped must answer false when a single page in
    // the middle is absent.
    EXPECT_FALSE(pagesMapped(fresh.start(), bytes, page));
    prefaultPages(fresh.start(), bytes);
    EXPECT_TRUE(pagesMapped(fresh.start(), bytes, page));
}

}  // namespace
}  // namespace pellora::hosts
