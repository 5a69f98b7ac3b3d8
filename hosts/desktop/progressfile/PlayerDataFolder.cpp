/*
 * Works out the player's data folder from environment variables and the account database, without
 * creating it or checking that it exists. playerDataFolder gathers the values;
 * playerDataFolderFrom makes the choice from them alone.
 */
#include "hosts/desktop/progressfile/PlayerDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pellora::progressfile {

namespace {

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The home the player's account names.
std::string accountHome() {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr)
        return {};
    // pw_dir points into buffer, so the text is copied into the result before buffer goes.
    return found->pw_dir;
}

}  // namespace

std::filesystem::path playerDataFolderFrom(const char* xdgDataHome, const char* home) {
    if (isAbsolute(xdgDataHome))
        return std::filesystem::path(xdgDataHome) / "pellora/";
    if (isAbsolute(home))
        return std::filesystem::path(home) / ".local/share/pellora/";
    return {};
}

std::filesystem::path playerDataFolder() {
    const char* fromEnvironment = std::getenv("HOME");
    const std::string home = isAbsolute(fromEnvironment) ? fromEnvironment : accountHome();
    return playerDataFolderFrom(std::getenv("XDG_DATA_HOME"), home.c_str());
}

}  // namespace pellora::progressfile
