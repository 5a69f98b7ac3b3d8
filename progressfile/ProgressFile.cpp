#include "progressfile/ProgressFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>

#include "game/Errors.h"
#include "progressfile/FileReplace.h"
#include "progressfile/IntegerText.h"
#include "progressfile/PosixFile.h"
#include "progressfile/TextLineReader.h"

namespace pellora::progressfile {

namespace {

// A folder, a pipe or a device under the file's name would block or never end; refuse it.
void requireRegularFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw game::EInOutError::fromErrno(errno);
    if (S_ISDIR(status.st_mode))
        throw game::EInOutError::fromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw game::EInOutError::fromErrno(EINVAL);
}

// A zero or negative level would deal a game no level has.
int levelWithinCaps(std::int32_t level) {
    return std::clamp(level, 1, game::MaxUnlockedLevels);
}

int scoreWithinCaps(std::int32_t score) {
    return std::min(score, game::MaxHighestScore);
}

// Opening is the existence test: no gap in which the file could come or go. Empty when there is
// no file.
UniqueFd openExistingProgress(const std::filesystem::path& path) {
    UniqueFd file = openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file) {
        if (errno != ENOENT)
            throw game::EInOutError::fromErrno(errno);
        return file;
    }
    requireRegularFile(file.get());
    return file;
}

// Whether `path` names another file than the open `fd` now, or none.
bool nameMovedOn(const std::filesystem::path& path, int fd) {
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0)
        return false;
    return ::stat(path.c_str(), &named) != 0 || opened.st_dev != named.st_dev ||
           opened.st_ino != named.st_ino;
}

// Two games saving at the same moment take turns, each holding a lock on the file from reading
// it until its new file has taken the name. That rename gives the name a new file, so a game
// that waited for the old one locks again whatever the name holds now. Empty when there is no
// file. Where the file system has no locks, the save goes ahead unlocked.
UniqueFd lockedProgress(const std::filesystem::path& path) {
    for (;;) {
        UniqueFd file = openExistingProgress(path);
        if (!file)
            return file;
        int result;
        do {
            result = ::flock(file.get(), LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result != 0 || !nameMovedOn(path, file.get()))
            return file;
    }
}

// Another game on the same file may have saved more since this one read it, and the values
// only ever grow: each line of the file now raises ours. A line that holds no number raises
// nothing (saving then mends it), and neither does a missing file. A file that cannot be read
// fails the save and stays as it is: writing blind could lower it.
Progress raisedByFile(int fd, Progress progress) {
    FileByteSource source(fd);
    TextLineReader lines(source);
    if (const std::optional<std::int32_t> level = parseInteger(lines.readLine()))
        progress.unlockedLevels = std::max(progress.unlockedLevels, levelWithinCaps(*level));
    if (const std::optional<std::int32_t> score = parseInteger(lines.readLine()))
        progress.highestScore = std::max(progress.highestScore, scoreWithinCaps(*score));
    return progress;
}

}  // namespace

void readProgress(ByteSource& source, Progress& into) {
    TextLineReader lines(source);
    into.unlockedLevels = levelWithinCaps(strToInt(lines.readLine()));
    into.highestScore = scoreWithinCaps(strToInt(lines.readLine()));
}

void loadProgress(const std::filesystem::path& path, Progress& into) {
    UniqueFd file = openExistingProgress(path);
    if (!file) {
        saveProgress(path, game::FirstRunProgress);
        into = game::FirstRunProgress;
        return;
    }
    FileByteSource source(file.get());
    readProgress(source, into);
    file.close();
}

std::string progressFileText(const Progress& progress) {
    return std::to_string(progress.unlockedLevels) + "\r\n" +
           std::to_string(progress.highestScore) + "\r\n";
}

void saveProgress(const std::filesystem::path& path, const Progress& progress) {
    UniqueFd file = lockedProgress(path);
    const Progress raised = file ? raisedByFile(file.get(), progress) : progress;
    replaceFile(path, progressFileText(raised));
}

}  // namespace pellora::progressfile
