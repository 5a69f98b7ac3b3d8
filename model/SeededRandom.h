#pragma once

#include <array>
#include <cstdint>

#include "model/RandomSource.h"

namespace pellora::model {

// xoshiro256** seeded through splitmix64: fast, small state, and the same sequence for the same
// seed on every machine, so a seed alone reproduces a run.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seedValue = 0) { seed(seedValue); }

    int random(int n) override;
    void seed(std::uint64_t value) override;

  private:
    std::uint64_t next();

    std::array<std::uint64_t, 4> state_{};
};

}  // namespace pellora::model
