#pragma once

#include <filesystem>

namespace pellora::progressfile {

// Where the progress file is kept. Beside the program where the program's folder is the
// player's own (an install in their home, a folder they unpacked or built) and they may add
// files there or a progress file already stands there; otherwise in the player's own data
// folder, which is made when the file is first read or written there. A folder that is not the
// player's never decides, even when they may write in it: a file that someone else (a run as
// root) left there would otherwise turn every player away.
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
