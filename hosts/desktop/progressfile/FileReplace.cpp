#include "hosts/desktop/progressfile/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "game/Errors.h"
#include "hosts/desktop/progressfile/LinkTarget.h"
#include "hosts/desktop/progressfile/PosixFile.h"
#include "hosts/desktop/progressfile/SaveLeftovers.h"

namespace pellora::progressfile {

namespace {

constexpr int MaxNameAttempts = 100;

// A file in an open folder, named as a name alone: a save reaches everything beside the file
// through the folder, so that no name it makes there is longer than a name may be, however
// long the folder's path is.
struct FolderEntry {
    int folder;
    std::string name;
};

// Opening for writing (without truncating) asks the system exactly what writing in place would.
void refuseUnwritable(const FolderEntry& file) {
    const UniqueFd probe = openFileIn(file.folder, file.name, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (!probe && errno != ENOENT)
        throw game::EInOutError::fromErrno(errno);
}

// The new bytes go over the old ones from the start and the file is cut to their length only
// afterwards, never emptied first: a kill at any moment leaves whole old lines or whole new ones
// at the front, followed at most by the old contents' tail, and a reader takes only the first
// two lines.
void rewriteInPlace(const FolderEntry& target, std::string_view bytes) {
    UniqueFd file = openFileIn(target.folder, target.name, O_WRONLY | O_NOCTTY);
    if (!file)
        throw game::EInOutError::fromErrno(errno);
    writeAll(file.get(), bytes);
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0)
        throw game::EInOutError::fromErrno(errno);
    syncFile(file.get());
    file.close();
}

// The rename is already visible; syncing the folder only makes it survive a power cut. Some file
// systems cannot sync a folder, and an unreadable folder cannot be opened for it, so a failure
// here is no reason to tell the player the save failed.
void syncFolderQuietly(int folder) {
    const UniqueFd handle = openFileIn(folder, ".", O_RDONLY | O_DIRECTORY);
    if (handle)
        ::fsync(handle.get());
}

// A new file beside the target, removed again unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(int folder) : folder_(folder) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!name_.empty())
            ::unlinkat(folder_, name_.c_str(), 0);
    }

    // 0 when created, else the error number (and nothing was created).
    int create(std::string_view targetName) {
        for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
            std::string candidate = temporaryFileName(targetName, ::getpid(), attempt);
            file_ = openFileIn(folder_, candidate,
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
            if (file_) {
                name_ = std::move(candidate);
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int fd() const { return file_.get(); }

    void renameTo(std::string_view targetName) {
        file_.close();
        if (::renameat(folder_, name_.c_str(), folder_, std::string(targetName).c_str()) != 0)
            throw game::EInOutError::fromErrno(errno);
        name_.clear();
    }

  private:
    int folder_;
    std::string name_;
    UniqueFd file_;
};

// Gives the new file the old one's owner and group; false when the system does not allow it
// (only a privileged process may give a file away, and an owner from outside our user namespace
// cannot be given at all). Either way the save can still go ahead in place.
bool takeOwnerOf(int fd, const struct stat& old) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw game::EInOutError::fromErrno(errno);
    return (status.st_uid == old.st_uid && status.st_gid == old.st_gid) ||
           ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

void writeTarget(const FolderEntry& target, std::string_view bytes) {
    struct stat old {};
    const bool exists = ::fstatat(target.folder, target.name.c_str(), &old, 0) == 0;
    if (!exists && errno != ENOENT)
        throw game::EInOutError::fromErrno(errno);
    if (exists) {
        refuseUnwritable(target);
        // A rename would leave the other names of the file at the old contents.
        if (old.st_nlink > 1) {
            rewriteInPlace(target, bytes);
            return;
        }
    }

    TempFile temp(target.folder);
    if (const int error = temp.create(target.name); error != 0) {
        if (exists && (error == EACCES || error == EPERM)) {
            rewriteInPlace(target, bytes);
            return;
        }
        throw game::EInOutError::fromErrno(error);
    }
    writeAll(temp.fd(), bytes);
    if (exists) {
        // The file stays the player's: who owns it and who may read it survive the replacement.
        // Where we may not give the new file the old owner, only writing in place keeps it.
        if (!takeOwnerOf(temp.fd(), old)) {
            rewriteInPlace(target, bytes);
            return;
        }
        // After the owner: changing the owner clears the set-user and set-group bits.
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0)
            throw game::EInOutError::fromErrno(errno);
    }
    syncFile(temp.fd());
    temp.renameTo(target.name);
    syncFolderQuietly(target.folder);
}

}  // namespace

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    // A link stays a link: the file it leads to is the one replaced.
    const std::filesystem::path target = linkTarget(path);
    const UniqueFd folder = openFolderOf(target);
    const FolderEntry entry{folder.get(), target.filename().native()};
    writeTarget(entry, bytes);
    removeLeftoversOfEndedSaves(entry.folder, entry.name);
}

}  // namespace pellora::progressfile
