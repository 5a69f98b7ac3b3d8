#pragma once

#include <cstdint>
#include <string>

namespace pellora::game {

// What the game flow needs from the system besides the window.
class GamePlatform {
  public:
    virtual ~GamePlatform() = default;
    // The running program file's full path; its folder holds the cues and, where the player may
    // write there, the progress file.
    virtual std::string programFilePath() const = 0;
    // The player's own folder for the game's files, with its final separator; where the progress
    // file goes when the program's folder is not the player's. Empty when the player has no home.
    virtual std::string playerDataFolder() const = 0;
    // A value read from the clock, to seed the random generator once at start-up.
    virtual std::uint64_t clockSeed() const = 0;
};

}  // namespace pellora::game
