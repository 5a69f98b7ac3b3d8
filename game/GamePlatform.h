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
    // Called before the game reads one of its own files (a level's background, a cue), relative
    // to the current folder or full. Where the files come only when first wanted (the web page
    // fetches them), it returns once the file is there or cannot be had; a file that cannot be
    // had then fails as a missing one does. On the desktop every file is at hand.
    virtual void fetchFile(const std::filesystem::path&) {}
};

}  // namespace pellora::game
