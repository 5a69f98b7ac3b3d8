/*
 * Follows a path through symbolic links, one at a time, until it reaches a name that is not a link
 * or does not exist. Only the last component is resolved by hand; lstat follows links in the
 * folders before it.
 */
#include "game/LinkTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "game/Errors.h"

namespace pellora::game {

namespace {

// The number of links Linux itself follows before it reports a loop.
constexpr int MaxLinksFollowed = 40;

std::string readLink(const std::string& path) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0)
        throw EInOutError::fromErrno(errno);
    target.resize(static_cast<std::size_t>(length));
    return target;
}

}  // namespace

std::string linkTarget(std::string path) {
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            // A broken link thus yields the missing name it points to, not an error.
            if (errno == ENOENT)
                return path;
            throw EInOutError::fromErrno(errno);
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        if (followed == MaxLinksFollowed)
            throw EInOutError::fromErrno(ELOOP);
        const std::string target = readLink(path);
        // A relative target counts from the link's own folder: "/a/b" pointing to "c" gives
        // "/a/c". Without a slash, rfind's npos plus 1 wraps to 0, leaving the target alone.
        path = target.starts_with('/') ? target : path.substr(0, path.rfind('/') + 1) + target;
    }
}

}  // namespace pellora::game
