#pragma once

#include <string>

namespace pellora::game {

// Where the progress file is kept. Beside the program wherever the player may write in the
// program's folder, or where a progress file already stands there; otherwise (a system install,
// whose folders are not the player's) in the player's own data folder, which is made when the
// file is first read or written there.
class ProgressPlace {
  public:
    ProgressPlace() = default;
    // `programDir` and `playerDataFolder` end with their separator; an empty player folder (the
    // player has no home) keeps the file beside the program, with the errors that brings.
    ProgressPlace(const std::string& programDir, const std::string& playerDataFolder);

    const std::string& filePath() const { return filePath_; }
    // Makes the folder the file lives in when it is the player's data folder and is missing,
    // with its missing parents; raises EInOutError when that fails.
    void prepareFolder() const;

  private:
    std::string filePath_;
    std::string folderToMake_;
};

}  // namespace pellora::game
