#include "model/Outcome.h"

namespace pellora::model {

bool isWon(const Board& board) {
    const BottomRodT& rod = board.BottomRod;
    if (rod.count != board.N)
        return false;
    for (int k = 1; k <= board.N; ++k)
        if (rod.at(k) != k)
            return false;
    return true;
}

// Spare clicks pay more than in proportion (c²), a harder level multiplies them (level²), and
// the + 10 keeps a win on the very last click worth 20 × level².
std::int64_t winScore(int n, int clicksLeft) {
    const std::int64_t level = n - 4;
    const std::int64_t c = clicksLeft;
    return c + 2 * (level * level * (c + 10) + c * c);
}

}  // namespace pellora::model
