#include "game/ProgressPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "game/Errors.h"
#include "game/ProgressFile.h"

namespace pellora::game {

namespace {

// access() asks with the real user's rights: those of the player, not of a set-id program.
bool playerMayAddFilesTo(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Anything under the name counts, even a broken link: the player's file is not moved away from
// it, and reading it gives the error it always gave.
bool somethingNamed(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// New folders are the player's alone, as the XDG base directory rules ask; folders that exist
// keep their permissions.
void makeFolderWithParents(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1); end != std::string::npos;
         end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw EInOutError::fromErrno(errno);
    }
}

}  // namespace

ProgressPlace::ProgressPlace(const std::string& programDir, const std::string& playerDataFolder) {
    const std::string besideProgram = programDir + std::string(ProgressFileName);
    if (playerDataFolder.empty() || playerMayAddFilesTo(programDir) ||
        somethingNamed(besideProgram)) {
        filePath_ = besideProgram;
        return;
    }
    filePath_ = playerDataFolder + std::string(ProgressFileName);
    folderToMake_ = playerDataFolder;
}

void ProgressPlace::prepareFolder() const {
    if (!folderToMake_.empty())
        makeFolderWithParents(folderToMake_);
}

}  // namespace pellora::game
