#include "hosts/desktop/progressfile/ProgressFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <thread>
#include <utility>

#include "game/Errors.h"
#include "hosts/desktop/progressfile/FileReplace.h"
#include "hosts/desktop/progressfile/PosixFile.h"
#include "progress/ProgressFileRules.h"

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

enum class Lock { Taken, Unsupported, TimedOut };

// Takes the lock, asking again every few milliseconds until `deadline`: a blocking wait would
// hold the window still for as long as another program keeps the lock, and one stopped in the
// middle of its own save keeps it for ever.
Lock lockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    constexpr std::chrono::milliseconds Pause{5};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Lock::Taken;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Lock::Unsupported;
        if (std::chrono::steady_clock::now() >= deadline)
            return Lock::TimedOut;
        std::this_thread::sleep_for(Pause);
    }
}

// Two games saving at the same moment take turns, each holding a lock on the file from reading
// it until its new file has taken the name. That rename gives the name a new file, so a game
// that waited for the old one locks again whatever the name holds now. Empty when there is no
// file. Where the file system has no locks, the save goes ahead unlocked.
UniqueFd lockedProgress(const std::filesystem::path& path, std::chrono::milliseconds lockWait) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    for (;;) {
        UniqueFd file = openExistingProgress(path);
        if (!file)
            return file;
        const Lock lock = lockBefore(file.get(), deadline);
        if (lock == Lock::TimedOut)
            throw game::EFileInUse();
        if (lock == Lock::Unsupported || !nameMovedOn(path, file.get()))
            return file;
    }
}

// An open progress file, read through its descriptor, which it closes (and so unlocks).
class OpenProgress final : public progress::ByteStream {
  public:
    explicit OpenProgress(UniqueFd file) : file_(std::move(file)), bytes_(file_.get()) {}
    std::size_t read(std::span<char> buffer) override { return bytes_.read(buffer); }

  private:
    UniqueFd file_;
    FileByteStream bytes_;
};

std::unique_ptr<progress::ByteStream> streamOf(UniqueFd file) {
    if (!file)
        return nullptr;
    return std::make_unique<OpenProgress>(std::move(file));
}

class PosixProgressAccess final : public progress::ProgressFileAccess {
  public:
    explicit PosixProgressAccess(const std::filesystem::path& path) : path_(&path) {}

    std::unique_ptr<progress::ByteStream> openExisting() override {
        return streamOf(openExistingProgress(*path_));
    }
    std::unique_ptr<progress::ByteStream> openLocked(std::chrono::milliseconds lockWait) override {
        return streamOf(lockedProgress(*path_, lockWait));
    }
    void replace(std::string_view text) override { replaceFile(*path_, text); }

  private:
    const std::filesystem::path* path_;
};

}  // namespace

void loadProgress(const std::filesystem::path& path, Progress& into) {
    PosixProgressAccess file(path);
    progress::loadProgressFrom(file, into);
}

void saveProgress(const std::filesystem::path& path, const Progress& progress,
                  std::chrono::milliseconds lockWait) {
    PosixProgressAccess file(path);
    progress::saveProgressTo(file, progress, lockWait);
}

}  // namespace pellora::progressfile
