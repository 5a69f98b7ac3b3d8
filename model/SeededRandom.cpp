/*
 * Turns one 64-bit seed into four words of state and steps that state once for each 64-bit output.
 * random() takes the upper 32 bits of an output, scales them to the asked range and draws again
 * when a result would favour some values, so one call may advance the state more than once.
 */
#include "model/SeededRandom.h"

#include <bit>

namespace pellora::model {

void SeededRandom::seed(std::uint64_t value) {
    // splitmix64 spreads any seed, zero included, over the whole state.
    for (std::uint64_t& word : state_) {
        value += 0x9E3779B97F4A7C15u;
        std::uint64_t z = value;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        word = z ^ (z >> 31);
    }
}

std::uint64_t SeededRandom::next() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    // Taken before the exchanges below change state_[1]; computing it later would give another
    // sequence.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

int SeededRandom::random(int n) {
    if (n <= 1)
        return 0;
    // Lemire's multiply-and-reject: maps 32 random bits onto 0 … n − 1 without modulo bias.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t product = (next() >> 32) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // This is 2^32 mod range: for n = 6 it is 4, so low values 0 to 3 are redrawn.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = (next() >> 32) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

}  // namespace pellora::model
