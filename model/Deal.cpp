#include "model/Deal.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace pellora::model {

namespace {

constexpr std::array<int, MaxTapes - MinTapes + 1> Allowances{50,  60,  70,  80,  90,
                                                              100, 115, 125, 140, 150};

// Five exchanges and then three more: the count is part of the game's feel, and a source that
// always yields 0 swaps the same pair an even number of times, leaving the order untouched.
constexpr int ExchangeRuns[] = {5, 3};

template <int Storage>
void clear(Rod<Storage>& rod, int limit) {
    rod.items.fill(NoTape);
    rod.count = 0;
    rod.limit = limit;
}

}  // namespace

int clickAllowance(int n) {
    if (n < MinTapes || n > MaxTapes)
        return 0;
    return Allowances[static_cast<std::size_t>(n - MinTapes)];
}

void putRandomTapes(Board& board, RandomSource& random) {
    const int n = board.N;
    if (n < MinTapes || n > MaxTapes)
        throw std::out_of_range("no deal for " + std::to_string(n) + " tapes");

    std::array<TapeId, MaxTapes + 1> a{};  // 1-based like the rods
    for (int k = 1; k <= MaxTapes; ++k)
        a[k] = k;
    // Each exchange swaps a tape of the first part 1 … h with one of the second part h+1 … N.
    const int h = n / 2 + 1;
    for (const int run : ExchangeRuns) {
        for (int e = 0; e < run; ++e) {
            const int i = 1 + random.random(h);
            const int j = h + 1 + random.random(n - h);
            std::swap(a[i], a[j]);
        }
    }

    board.UpperSlot = NoTape;
    board.LowerSlot = NoTape;
    clear(board.TopRod, n - 2);
    clear(board.BottomRod, n);
    clear(board.SideRod, 2);
    board.SideRod.push(a[1]);
    for (int k = 2; k <= n; ++k)
        if (k % 2 == 0)
            board.TopRod.push(a[k]);
        else
            board.BottomRod.push(a[k]);
}

}  // namespace pellora::model
