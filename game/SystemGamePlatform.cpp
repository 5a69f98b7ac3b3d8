/*
 * Answers the game's questions to Linux: where the program file is, where the player's data
 * belongs and what the clock reads. The data folder is chosen from the environment, with the
 * account database standing in for an unusable HOME, and an empty string means no folder was
 * found.
 */
#include "game/SystemGamePlatform.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <vector>

#include "game/Errors.h"

namespace pellora::game {

namespace {

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string withSeparator(std::string folder) {
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

// The home the player's account names.
std::string accountHome() {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is no error to getpwuid_r: it returns 0 and leaves found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr)
        return {};
    // pw_dir points into buffer, so the text is copied into the result before buffer goes.
    return found->pw_dir;
}

}  // namespace

std::string playerDataFolderFrom(const char* xdgDataHome, const char* home) {
    if (isAbsolute(xdgDataHome))
        return withSeparator(xdgDataHome) + "pellora/";
    if (isAbsolute(home))
        return withSeparator(home) + ".local/share/pellora/";
    return {};
}

std::string SystemGamePlatform::programFilePath() const {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0)
        throw EInOutError::fromErrno(errno);
    // readlink writes no terminator; its length alone marks the path's end.
    path.resize(static_cast<std::size_t>(length));
    return path;
}

std::string SystemGamePlatform::playerDataFolder() const {
    // A session without HOME (started by a service, or with a cleared environment) still has
    // the home its account names.
    const char* fromEnvironment = std::getenv("HOME");
    // accountHome may return an empty string, which playerDataFolderFrom then rejects as not
    // absolute.
    const std::string home = isAbsolute(fromEnvironment) ? fromEnvironment : accountHome();
    return playerDataFolderFrom(std::getenv("XDG_DATA_HOME"), home.c_str());
}

std::uint64_t SystemGamePlatform::clockSeed() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pellora::game
