#include "hosts/windows/WindowsProgressFile.h"

#include <shlobj.h>
#include <windows.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "game/Errors.h"
#include "progress/ProgressFileRules.h"

namespace pellora::ui {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds LockWaitLimit = 1s;
constexpr const wchar_t* ProgressFileName = L"pellora.hs";

// The game's errors, and so its boxes, name the failures as POSIX numbers them.
game::EInOutError errorOf(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_SHARING_VIOLATION:
            return game::EInOutError::fromErrno(EACCES);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return game::EInOutError::fromErrno(ENOSPC);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return game::EInOutError::fromErrno(ENOENT);
        default:
            return game::EInOutError::fromErrno(EIO);
    }
}

game::EInOutError lastError() {
    return errorOf(GetLastError());
}

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

UniqueHandle opened(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Others may read, replace or delete the file meanwhile, as on POSIX: a save replaces the name
// while another game holds the old file.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<std::uint64_t> fileIndex(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info))
        return std::nullopt;
    return (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

// Windows' locks are mandatory: a locked byte of the contents could not be read by another game
// at its start. The lock is on a byte far past any progress file's end, which locks nothing
// anyone reads.
bool tryLock(HANDLE file) {
    OVERLAPPED pastTheEnd{};
    pastTheEnd.OffsetHigh = 0x7FFF'FFFF;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &pastTheEnd);
}

class HandleByteStream final : public progress::ByteStream {
  public:
    explicit HandleByteStream(UniqueHandle file) : file_(std::move(file)) {}
    std::size_t read(std::span<char> buffer) override {
        DWORD got = 0;
        if (!ReadFile(file_.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            throw lastError();
        return got;
    }
    HANDLE handle() const { return file_.get(); }

  private:
    UniqueHandle file_;
};

class WindowsProgressAccess final : public progress::ProgressFileAccess {
  public:
    explicit WindowsProgressAccess(const std::filesystem::path& path) : path_(&path) {}

    std::unique_ptr<progress::ByteStream> openExisting() override { return open(); }

    // Takes the lock, asking again every few milliseconds until the deadline: a blocking wait
    // would hold the window still for as long as another program keeps the lock. A save that
    // took the name meanwhile gave it a new file, which is locked instead.
    std::unique_ptr<progress::ByteStream> openLocked(std::chrono::milliseconds lockWait) override {
        const auto deadline = std::chrono::steady_clock::now() + lockWait;
        for (;;) {
            std::unique_ptr<HandleByteStream> file = open();
            if (!file)
                return file;
            while (!tryLock(file->handle())) {
                if (std::chrono::steady_clock::now() >= deadline)
                    throw game::EFileInUse();
                std::this_thread::sleep_for(5ms);
            }
            const std::unique_ptr<HandleByteStream> named = open();
            if (!named || fileIndex(named->handle()) == fileIndex(file->handle()))
                return file;
        }
    }

    // The new file is written beside the old one, through to the disk, and takes its name:
    // ReplaceFileW keeps what the old file had of its own (its permissions), MoveFileExW names
    // a first file.
    void replace(std::string_view text) override {
        std::filesystem::path next = *path_;
        next += L"." + std::to_wstring(GetCurrentProcessId()) + L".new";
        write(next, text);
        const bool replaced = ReplaceFileW(path_->c_str(), next.c_str(), nullptr,
                                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
                              (GetLastError() == ERROR_FILE_NOT_FOUND &&
                               MoveFileExW(next.c_str(), path_->c_str(), MOVEFILE_WRITE_THROUGH));
        if (!replaced) {
            const DWORD error = GetLastError();
            DeleteFileW(next.c_str());
            throw errorOf(error);
        }
    }

  private:
    std::unique_ptr<HandleByteStream> open() {
        UniqueHandle file = opened(CreateFileW(path_->c_str(), GENERIC_READ, ShareAll, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            if (GetLastError() == ERROR_FILE_NOT_FOUND)
                return nullptr;
            throw lastError();
        }
        if (GetFileType(file.get()) != FILE_TYPE_DISK)
            throw game::EInOutError::fromErrno(EINVAL);
        return std::make_unique<HandleByteStream>(std::move(file));
    }

    static void write(const std::filesystem::path& path, std::string_view text) {
        UniqueHandle file =
            opened(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
        if (!file)
            throw lastError();
        DWORD written = 0;
        if (!WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written,
                       nullptr) ||
            written != text.size() || !FlushFileBuffers(file.get())) {
            const DWORD error = GetLastError();
            file.reset();
            DeleteFileW(path.c_str());
            throw errorOf(error);
        }
    }

    const std::filesystem::path* path_;
};

// Whether a new file may be made in `folder`: a file made there, and gone as it is closed.
bool mayAddFilesTo(const std::filesystem::path& folder) {
    const std::filesystem::path probe =
        folder / (L"pellora." + std::to_wstring(GetCurrentProcessId()) + L".probe");
    return opened(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr)) !=
           nullptr;
}

bool somethingNamed(const std::filesystem::path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void makeFolder(const std::filesystem::path& folder) {
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw lastError();
}

}  // namespace

const std::filesystem::path& WindowsProgressFile::path() {
    if (path_)
        return *path_;
    const std::filesystem::path besideProgram = programFolder_ / ProgressFileName;
    if (dataFolder_.empty() || somethingNamed(besideProgram) || mayAddFilesTo(programFolder_))
        return path_.emplace(besideProgram);
    makeFolder(dataFolder_);
    return path_.emplace(dataFolder_ / ProgressFileName);
}

void WindowsProgressFile::read(game::Progress& into) {
    WindowsProgressAccess file(path());
    progress::loadProgressFrom(file, into);
}

void WindowsProgressFile::save(const game::Progress& progress) {
    WindowsProgressAccess file(path());
    progress::saveProgressTo(file, progress, LockWaitLimit);
}

std::filesystem::path windowsDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> freed(folder, &CoTaskMemFree);
    if (FAILED(found) || folder == nullptr)
        return {};
    return std::filesystem::path(folder) / L"Pellora";
}

}  // namespace pellora::ui
