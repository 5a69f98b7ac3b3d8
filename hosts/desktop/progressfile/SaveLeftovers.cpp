#include "hosts/desktop/progressfile/SaveLeftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/desktop/progressfile/PosixFile.h"

namespace pellora::progressfile {

namespace {

constexpr std::string_view Suffix = ".tmp";

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, FolderCloser>;

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only "no such process" proves the writer gone; a process we may not signal still runs.
bool hasEnded(pid_t process) {
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// The writing process of a folder entry named like a temporary file of `targetName`, or nothing
// when the entry is anything else.
std::optional<pid_t> temporaryFileWriter(std::string_view entryName, std::string_view targetName) {
    if (!entryName.starts_with(targetName))
        return std::nullopt;
    std::string_view rest = entryName.substr(targetName.size());
    if (rest.size() <= Suffix.size() || !rest.starts_with('.') || !rest.ends_with(Suffix))
        return std::nullopt;
    rest.remove_prefix(1);
    rest.remove_suffix(Suffix.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t writer = 0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + dash, writer);
    // A process number is above 0: kill() reads 0 and below as groups of processes.
    if (parsed.ec != std::errc{} || writer <= 0)
        return std::nullopt;
    return writer;
}

}  // namespace

std::filesystem::path temporaryFilePath(const std::filesystem::path& target, pid_t writer,
                                        int attempt) {
    return target.native() + "." + std::to_string(writer) + "-" + std::to_string(attempt) +
           std::string(Suffix);
}

void removeLeftoversOfEndedSaves(const std::filesystem::path& target) {
    const std::filesystem::path folderPath = folderOf(target);
    const std::string targetName = target.filename().native();
    const Folder folder(::opendir(folderPath.c_str()));
    if (!folder)
        return;
    const int folderFd = ::dirfd(folder.get());
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::optional<pid_t> writer = temporaryFileWriter(entry->d_name, targetName);
        struct stat status {};
        if (writer && hasEnded(*writer) &&
            ::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
}

}  // namespace pellora::progressfile
