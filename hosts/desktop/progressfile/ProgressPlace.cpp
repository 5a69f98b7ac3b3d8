#include "hosts/desktop/progressfile/ProgressPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "game/Errors.h"
#include "hosts/desktop/progressfile/ProgressFile.h"

namespace pellora::progressfile {

namespace {

// The real user is the player, also in a set-id program.
bool isPlayersOwn(const std::filesystem::path& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && status.st_uid == ::getuid();
}

// access() asks with the real user's rights: those of the player, not of a set-id program.
bool playerMayAddFilesTo(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Anything under the name counts, even a broken link: the player's file is not moved away from
// it, and reading it gives the error it always gave.
bool somethingNamed(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// New folders are the player's alone, as the XDG base directory rules ask; folders that exist
// keep their permissions.
void makeFolderWithParents(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            throw game::EInOutError::fromErrno(errno);
    }
}

}  // namespace

ProgressPlace::ProgressPlace(const std::filesystem::path& programFolder,
                             const std::filesystem::path& playerDataFolder) {
    const std::filesystem::path besideProgram = programFolder / ProgressFileName;
    if (playerDataFolder.empty() ||
        (isPlayersOwn(programFolder) &&
         (playerMayAddFilesTo(programFolder) || somethingNamed(besideProgram)))) {
        filePath_ = besideProgram;
        return;
    }
    filePath_ = playerDataFolder / ProgressFileName;
    folderToMake_ = playerDataFolder;
}

void ProgressPlace::prepareFolder() const {
    if (!folderToMake_.empty())
        makeFolderWithParents(folderToMake_);
}

}  // namespace pellora::progressfile
