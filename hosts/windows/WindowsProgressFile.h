#pragma once

#include <filesystem>
#include <optional>

#include "game/ProgressStore.h"

namespace pellora::ui {

// The progress file "pellora.hs" on Windows: beside the program where the player may add files
// to its folder (an unpacked folder) or a progress file already stands there, otherwise in
// %APPDATA%\Pellora, made when the file is first used. The place is decided at the first use,
// the game's start-up, so that it sees the folders as they are then. Saves keep to the rules of
// every progress file (progress/ProgressFileRules.h): a lock that waits at most a second, the
// larger values kept, a replacement never half-written.
class WindowsProgressFile final : public game::ProgressStore {
  public:
    // An empty data folder (Windows could not tell it) keeps the file beside the program.
    WindowsProgressFile(std::filesystem::path programFolder, std::filesystem::path dataFolder)
        : programFolder_(std::move(programFolder)), dataFolder_(std::move(dataFolder)) {}

    void read(game::Progress& into) override;
    void save(const game::Progress& progress) override;

  private:
    const std::filesystem::path& path();

    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    std::optional<std::filesystem::path> path_;
};

// The player's roaming data folder's "Pellora", as %APPDATA% names it; empty when Windows cannot
// tell it.
std::filesystem::path windowsDataFolder();

}  // namespace pellora::ui
