#pragma once

#include <algorithm>
#include <cstdint>

namespace pellora::model {

// A game value held by an LED display. Every assignment is clamped into 0 … max, the display's
// range, and that clamp is the only range protection the value has.
class LedNumber {
  public:
    constexpr LedNumber(int initial, int max) : max_(max), value_(clamped(initial)) {}

    constexpr int value() const { return value_; }
    constexpr int max() const { return max_; }

    // Stores `wanted` clamped; false when that is the value already held (nothing to repaint).
    constexpr bool assign(std::int64_t wanted) {
        const int stored = clamped(wanted);
        if (stored == value_)
            return false;
        value_ = stored;
        return true;
    }

  private:
    constexpr int clamped(std::int64_t wanted) const {
        return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, max_));
    }

    int max_;
    int value_;
};

inline constexpr int ClicksLeftMax = 9999;
inline constexpr int LevelMax = 9999;
inline constexpr int ScoreMax = 99999;

}  // namespace pellora::model
