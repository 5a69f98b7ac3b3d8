#include "hosts/windows/WindowsFileAccess.h"

#include <windows.h>

#include "hosts/windows/WideText.h"

namespace pellora::ui {

namespace {

std::int64_t ticks(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// Windows keeps no time of the last change of anything about a file but its contents: the
// creation time stands in for it, which a file written anew under the same name changes.
std::optional<base::FileStamp> stampOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    constexpr std::int64_t NanosecondsPerTick = 100;
    return base::FileStamp{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        ticks(info.ftLastWriteTime) * NanosecondsPerTick,
        ticks(info.ftCreationTime) * NanosecondsPerTick};
}

// Others may read, replace or delete the file while it is open, as on POSIX.
HANDLE openForReading(const std::string& name) {
    return CreateFileW(wideText(name).c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

class WindowsReadableFile final : public base::ReadableFile {
  public:
    explicit WindowsReadableFile(HANDLE file) : file_(file) {}
    WindowsReadableFile(const WindowsReadableFile&) = delete;
    WindowsReadableFile& operator=(const WindowsReadableFile&) = delete;
    ~WindowsReadableFile() override { CloseHandle(file_); }

    std::optional<base::FileStamp> stamp() const override { return stampOf(file_); }

    std::optional<std::size_t> readAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        // One call reads at most 4 GB less a byte; the caller asks again for the rest.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), 0xFFFF'0000u));
        DWORD got = 0;
        if (ReadFile(file_, into.data(), wanted, &got, &at))
            return got;
        if (GetLastError() == ERROR_HANDLE_EOF)
            return 0;
        return std::nullopt;
    }

  private:
    HANDLE file_;
};

}  // namespace

std::unique_ptr<base::ReadableFile> WindowsFileAccess::openRegular(const std::string& name) {
    const HANDLE file = openForReading(name);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    auto readable = std::make_unique<WindowsReadableFile>(file);
    return readable->stamp() ? std::move(readable) : nullptr;
}

std::optional<base::FileStamp> WindowsFileAccess::stamp(const std::string& name) {
    const auto file = openRegular(name);
    if (!file)
        return std::nullopt;
    return file->stamp();
}

}  // namespace pellora::ui
