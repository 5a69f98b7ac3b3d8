/*
 * Takes a file's device, inode, size and modification time from one stat call, without opening the
 * file.
 */
#include "ui/pictures/PictureFileStamp.h"

#include <sys/stat.h>

namespace pellora::ui {

std::optional<PictureFileStamp> pictureFileStamp(const std::string& fileName) {
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file gets its target's stamp; a
    // directory gets none.
    if (::stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return PictureFileStamp{static_cast<std::uint64_t>(status.st_dev),
                            static_cast<std::uint64_t>(status.st_ino),
                            static_cast<std::int64_t>(status.st_size),
                            static_cast<std::int64_t>(status.st_mtim.tv_sec),
                            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

}  // namespace pellora::ui
