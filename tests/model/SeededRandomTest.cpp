#include <gtest/gtest.h>

#include <vector>

#include "model/SeededRandom.h"

namespace pellora::model {
namespace {

std::vector<int> draws(SeededRandom& random, int n, int count) {
    std::vector<int> values;
    for (int k = 0; k < count; ++k) {
        values.push_back(random.random(n));
    }
    return values;
}

TEST(SeededRandom, ASeedReproducesItsSequenceAndReseedingRestartsIt) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    const std::vector<int> first = draws(a, 1000, 50);
    EXPECT_EQ(first, draws(b, 1000, 50));
    EXPECT_NE(first, draws(c, 1000, 50));
    a.seed(42);
    EXPECT_EQ(draws(a, 1000, 50), first);
}

// Seeded, so the counts are fixed: the bound is loose enough for any decent generator and tight
// enough to catch a biased or stuck mapping onto the range.
TEST(SeededRandom, CoversEveryValueOfTheRangeEvenly) {
    SeededRandom random(7);
    for (const int n : {1, 2, 3, 6, 7, 8, 1000}) {
        const int perValue = 2000;
        std::vector<int> counts(static_cast<std::size_t>(n));
        for (const int value : draws(random, n, n * perValue)) {
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++counts[static_cast<std::size_t>(value)];
        }
        if (n <= 8) {
            for (const int count : counts) {
                EXPECT_NEAR(count, perValue, perValue / 10) << "n = " << n;
            }
        }
    }
}

}  // namespace
}  // namespace pellora::model
