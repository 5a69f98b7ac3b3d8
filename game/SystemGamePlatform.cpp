#include "game/SystemGamePlatform.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>

#include "game/Errors.h"

namespace pellora::game {

std::string SystemGamePlatform::programFilePath() const {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) {
        throw EInOutError::fromErrno(errno);
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

std::uint64_t SystemGamePlatform::clockSeed() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::game
