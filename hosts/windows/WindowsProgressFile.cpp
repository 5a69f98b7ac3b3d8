#include "hosts/windows/WindowsProgressFile.h"

#include <windows.h>

#include <cerrno>
#include <memory>
#include <string>

#include "game/Errors.h"
#include "progress/ByteStream.h"
#include "progress/ProgressText.h"

namespace pellora::ui {

namespace {

// The game's errors name the failures as POSIX numbers them.
game::EInOutError lastError() {
    switch (GetLastError()) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return game::EInOutError::fromErrno(EACCES);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return game::EInOutError::fromErrno(ENOSPC);
        case ERROR_PATH_NOT_FOUND:
            return game::EInOutError::fromErrno(ENOENT);
        default:
            return game::EInOutError::fromErrno(EIO);
    }
}

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

UniqueHandle opened(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

class HandleByteStream final : public progress::ByteStream {
  public:
    explicit HandleByteStream(HANDLE file) : file_(file) {}
    std::size_t read(std::span<char> buffer) override {
        DWORD got = 0;
        if (!ReadFile(file_, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr))
            throw lastError();
        return got;
    }

  private:
    HANDLE file_;
};

void writeAll(HANDLE file, const std::string& text) {
    DWORD written = 0;
    if (!WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size() || !FlushFileBuffers(file))
        throw lastError();
}

}  // namespace

void WindowsProgressFile::read(game::Progress& into) {
    const UniqueHandle file = opened(CreateFileW(
        path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND)
            throw lastError();
        save(game::FirstRunProgress);
        into = game::FirstRunProgress;
        return;
    }
    HandleByteStream source(file.get());
    progress::readProgress(source, into);
}

void WindowsProgressFile::save(const game::Progress& progress) {
    std::filesystem::path next = path_;
    next += L".new";
    {
        const UniqueHandle file =
            opened(CreateFileW(next.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
        if (!file)
            throw lastError();
        writeAll(file.get(), progress::progressText(progress));
    }
    if (!MoveFileExW(next.c_str(), path_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const game::EInOutError error = lastError();
        DeleteFileW(next.c_str());
        throw error;
    }
}

}  // namespace pellora::ui
