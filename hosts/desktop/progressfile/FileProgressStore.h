#pragma once

#include <filesystem>
#include <optional>

#include "game/ProgressStore.h"
#include "hosts/desktop/progressfile/ProgressPlace.h"

namespace pellora::progressfile {

// The desktop's progress store: the file "pellora.hs", beside the program or in the player's
// data folder as ProgressPlace decides. The place is decided when the file is first used, at
// the game's start-up, so that it sees the folders as they are then.
class FileProgressStore final : public game::ProgressStore {
  public:
    FileProgressStore(std::filesystem::path programFolder, std::filesystem::path playerDataFolder);

    void read(game::Progress& into) override;
    void save(const game::Progress& progress) override;

  private:
    const ProgressPlace& place();

    std::filesystem::path programFolder_;
    std::filesystem::path playerDataFolder_;
    std::optional<ProgressPlace> place_;
};

}  // namespace pellora::progressfile
