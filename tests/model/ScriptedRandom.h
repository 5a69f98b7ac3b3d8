#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/RandomSource.h"

namespace pellora::model::test_support {

// Yields the given values in turn (repeating the last one once they run out) and records every
// range it was asked for. With no values it always yields 0.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> values = {}) : values_(std::move(values)) {}

    int random(int n) override {
        ranges.push_back(n);
        if (values_.empty()) {
            return 0;
        }
        const int value = values_[std::min(next_, values_.size() - 1)];
        ++next_;
        return value;
    }
    void seed(std::uint64_t value) override { seeds.push_back(value); }

    std::vector<int> ranges;
    std::vector<std::uint64_t> seeds;

  private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

}  // namespace pellora::model::test_support
