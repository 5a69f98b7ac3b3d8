/*
 * Checks that a LedNumber holds its value between 0 and its maximum, both when built and when
 * assigned, and that assign returns true only if the held value really changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "model/LedNumber.h"

namespace pellora::model {
namespace {

TEST(LedNumber, ClampsEveryAssignmentAndReportsOnlyRealChanges) {
    struct Case {
        int max;
        int held;
        // Wider than the stored int, so the 64-bit extremes must be clamped before they are
        // narrowed.
        std::int64_t assigned;
        int stored;
        // Judged after clamping: 12345 assigned over 9999 is stored as 9999, so nothing changed.
        bool changed;
    };
    const std::vector<Case> cases{
        {ClicksLeftMax, 50, 49, 49, true},
        {ClicksLeftMax, 0, -1, 0, false},  // a click charged at 0 stays at 0, no repaint
        {ClicksLeftMax, 50, 50, 50, false},
        {LevelMax, 1, 10000, 9999, true},
        {LevelMax, 9999, 12345, 9999, false},
        {ScoreMax, 2342, 100000, 99999, true},
        {ScoreMax, 2342, -5, 0, true},
        {ScoreMax, 2342, std::numeric_limits<std::int64_t>::max(), 99999, true},
        {ScoreMax, 2342, std::numeric_limits<std::int64_t>::min(), 0, true},
    };
    for (const Case& c : cases) {
        LedNumber number(c.held, c.max);
        EXPECT_EQ(number.assign(c.assigned), c.changed) << c.held << " := " << c.assigned;
        EXPECT_EQ(number.value(), c.stored) << c.held << " := " << c.assigned;
    }
}

TEST(LedNumber, StartsClamped) {
    EXPECT_EQ(LedNumber(-3, ScoreMax).value(), 0);
    EXPECT_EQ(LedNumber(123456, ScoreMax).value(), 99999);
}

}  // namespace
}  // namespace pellora::model
