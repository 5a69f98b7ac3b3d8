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

struct EntriesCloser {
    void operator()(DIR* entries) const { ::closedir(entries); }
};
using Entries = std::unique_ptr<DIR, EntriesCloser>;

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

std::string temporaryFileName(std::string_view targetName, pid_t writer, int attempt) {
    return std::string(targetName) + "." + std::to_string(writer) + "-" + std::to_string(attempt) +
           std::string(Suffix);
}

void removeLeftoversOfEndedSaves(int folder, std::string_view targetName) {
    UniqueFd readable = openFileIn(folder, ".", O_RDONLY | O_DIRECTORY);
    if (!readable)
        return;
    const Entries entries(::fdopendir(readable.get()));
    if (!entries)
        return;
    readable.release();  // the entries own it now
    const int folderFd = ::dirfd(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::optional<pid_t> writer = temporaryFileWriter(entry->d_name, targetName);
        struct stat status {};
        if (writer && hasEnded(*writer) &&
            ::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
}

}  // namespace pellora::progressfile
