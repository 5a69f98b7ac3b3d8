/*
 * Checks what the cue cache promises: an entry answers only to the path and stamp it was stored
 * under, a newer version takes the place of the older one, and a byte budget pushes out the
 * entries unused for longest.
 */
#include <gtest/gtest.h>

#include "ui/sound/CueCache.h"

namespace pellora::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Only the second field differs, so a lookup comparing just the first would wrongly hit.
constexpr FileStamp kFirst{10, 1000};
constexpr FileStamp kRewritten{10, 2000};

TEST(CueCache, ServesAnEntryOnlyForTheSameVersionOfTheFile) {
    CueCache cache;
    cache.store("/a.wav", kFirst, Bytes{1, 2, 3});

    const Bytes* hit = cache.find("/a.wav", kFirst);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(*hit, (Bytes{1, 2, 3}));
    EXPECT_EQ(cache.find("/a.wav", kRewritten), nullptr);
    EXPECT_EQ(cache.find("/a.wav", FileStamp{11, 1000}), nullptr);
    EXPECT_EQ(cache.find("/b.wav", kFirst), nullptr);
}

TEST(CueCache, NewVersionReplacesTheOld) {
    CueCache cache;
    cache.store("/a.wav", kFirst, Bytes(100));
    cache.store("/a.wav", kRewritten, Bytes(40));

    // 40 and not 140: the replaced version's bytes leave the total too.
    EXPECT_EQ(cache.storedBytes(), 40u);
    EXPECT_EQ(cache.find("/a.wav", kFirst), nullptr);
    EXPECT_NE(cache.find("/a.wav", kRewritten), nullptr);
}

TEST(CueCache, LeastRecentlyPlayedGoFirstWhenOverBudget) {
    CueCache cache(300);
    cache.store("/a.wav", kFirst, Bytes(100));
    cache.store("/b.wav", kFirst, Bytes(100));
    cache.store("/c.wav", kFirst, Bytes(100));
    ASSERT_NE(cache.find("/a.wav", kFirst), nullptr);  // a is now the most recent

    // The lookup made the order of use b, c, a; a fourth 100 bytes would make 400, so b alone goes
    // and exactly 300 still fits.
    cache.store("/d.wav", kFirst, Bytes(100));

    EXPECT_EQ(cache.find("/b.wav", kFirst), nullptr);
    EXPECT_NE(cache.find("/a.wav", kFirst), nullptr);
    EXPECT_NE(cache.find("/c.wav", kFirst), nullptr);
    EXPECT_NE(cache.find("/d.wav", kFirst), nullptr);
    EXPECT_EQ(cache.storedBytes(), 300u);
}

TEST(CueCache, KeepsTheNewestEntryEvenAloneOverBudget) {
    CueCache cache(50);
    cache.store("/a.wav", kFirst, Bytes(10));
    // 80 bytes exceed the budget of 50 by themselves: a is dropped, yet the new entry stays, so
    // the returned reference is still good.
    const Bytes& kept = cache.store("/big.wav", kFirst, Bytes(80));

    EXPECT_EQ(kept.size(), 80u);
    EXPECT_EQ(cache.find("/a.wav", kFirst), nullptr);
    EXPECT_EQ(cache.storedBytes(), 80u);
}

}  // namespace
}  // namespace pellora::ui
