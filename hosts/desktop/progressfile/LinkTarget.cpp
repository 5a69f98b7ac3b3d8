#include "hosts/desktop/progressfile/LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "game/Errors.h"

namespace pellora::progressfile {

namespace {

// The number of links Linux itself follows before it reports a loop.
constexpr int MaxLinksFollowed = 40;

std::filesystem::path readLink(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error)
        throw game::EInOutError::fromErrno(error.value());
    return target;
}

}  // namespace

std::filesystem::path linkTarget(std::filesystem::path path) {
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return path;
            throw game::EInOutError::fromErrno(errno);
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        if (followed == MaxLinksFollowed)
            throw game::EInOutError::fromErrno(ELOOP);
        // An absolute target replaces the folder it is joined to.
        path = path.parent_path() / readLink(path);
    }
}

}  // namespace pellora::progressfile
