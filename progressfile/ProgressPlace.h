#pragma once

#include <filesystem>

namespace pellora::progressfile {

// Where the progress file is kept. Beside the program wherever the player may write in the
// program's folder, or where a progress file already stands there; otherwise (a system install,
// whose folders are not the player's) in the player's own data folder, which is made when the
// file is first read or written there.
class ProgressPlace {
  public:
    // An empty player folder (the player has no home) keeps the file beside the program, with
    // the errors that brings.
    ProgressPlace(const std::filesystem::path& programFolder,
                  const std::filesystem::path& playerDataFolder);

    const std::filesystem::path& filePath() const { return filePath_; }
    // Makes the folder the file lives in when it is the player's data folder and is missing,
    // with its missing parents; raises EInOutError when that fails.
    void prepareFolder() const;

  private:
    std::filesystem::path filePath_;
    std::filesystem::path folderToMake_;
};

}  // namespace pellora::progressfile
