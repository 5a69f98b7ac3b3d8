#include "game/ProgressFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "game/Errors.h"
#include "game/FileReplace.h"
#include "game/IntegerText.h"
#include "game/PosixFile.h"
#include "game/TextLineReader.h"

namespace pellora::game {

namespace {

// A folder, a pipe or a device under the file's name would block or never end; refuse it.
void requireRegularFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throw EInOutError::fromErrno(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        throw EInOutError::fromErrno(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        throw EInOutError::fromErrno(EINVAL);
    }
}

}  // namespace

void readProgress(ByteSource& source, Progress& into) {
    TextLineReader lines(source);
    into.unlockedLevels = std::clamp(strToInt(lines.readLine()), 1, MaxUnlockedLevels);
    into.highestScore = std::min(strToInt(lines.readLine()), MaxHighestScore);
}

void loadProgress(const std::string& path, Progress& into) {
    // Opening is the existence test: no gap in which the file could come or go.
    UniqueFd file = openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file) {
        if (errno != ENOENT) {
            throw EInOutError::fromErrno(errno);
        }
        saveProgress(path, FirstRunProgress);
        into = FirstRunProgress;
        return;
    }
    requireRegularFile(file.get());
    FileByteSource source(file.get());
    readProgress(source, into);
    file.close();
}

std::string progressFileText(const Progress& progress) {
    return std::to_string(progress.unlockedLevels) + "\r\n" +
           std::to_string(progress.highestScore) + "\r\n";
}

void saveProgress(const std::string& path, const Progress& progress) {
    replaceFile(path, progressFileText(progress));
}

}  // namespace pellora::game
