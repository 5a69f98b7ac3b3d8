#pragma once

namespace pellora::game {

// What the player keeps between runs: the highest level they may choose and their best score.
struct Progress {
    int unlockedLevels = 0;
    int highestScore = 0;
    friend bool operator==(const Progress&, const Progress&) = default;
};

inline constexpr int MaxUnlockedLevels = 10;
inline constexpr int MaxHighestScore = 99999;
// What a first run stores and starts from.
inline constexpr Progress FirstRunProgress{1, 100};

}  // namespace pellora::game
