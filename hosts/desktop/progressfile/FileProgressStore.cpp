/*
 * Reads and saves the game's progress through a ProgressPlace, which is built from the two folders
 * at the first read or save and kept for later ones.
 */
#include "hosts/desktop/progressfile/FileProgressStore.h"

#include <utility>

#include "hosts/desktop/progressfile/ProgressFile.h"

namespace pellora::progressfile {

FileProgressStore::FileProgressStore(std::filesystem::path programFolder,
                                     std::filesystem::path playerDataFolder)
    : programFolder_(std::move(programFolder)), playerDataFolder_(std::move(playerDataFolder)) {}

const ProgressPlace& FileProgressStore::place() {
    if (!place_)
        place_.emplace(programFolder_, playerDataFolder_);
    return *place_;
}

void FileProgressStore::read(game::Progress& into) {
    // If this throws, loadProgress() is not reached and `into` stays as it was.
    place().prepareFolder();
    loadProgress(place().filePath(), into);
}

void FileProgressStore::save(const game::Progress& progress) {
    place().prepareFolder();
    saveProgress(place().filePath(), progress);
}

}  // namespace pellora::progressfile
