#pragma once

#include <cstdint>

namespace pellora::model {

// The program's single source of chance.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // An integer in 0 … n − 1, each equally likely; n is at least 1.
    virtual int random(int n) = 0;
    // Starts a new sequence from a seed (the clock, once at start-up). Fixed sources ignore it.
    virtual void seed(std::uint64_t value) { (void)value; }
};

}  // namespace pellora::model
