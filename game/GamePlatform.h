#pragma once

#include <cstdint>
#include <filesystem>

namespace pellora::game {

// What the game flow needs from the system besides the window and the progress store.
class GamePlatform {
  public:
    virtual ~GamePlatform() = default;
    // The running program file's full path; its folder holds the cues.
    virtual std::filesystem::path programFilePath() const = 0;
    // A value read from the clock, to seed the random generator once at start-up.
    virtual std::uint64_t clockSeed() const = 0;
};

}  // namespace pellora::game
